/*
 * Shows popups through PopupHandler and checks what is on screen, what can be tapped and which
 * answers come back. Popups wait in a queue for one shared window, and closing the current one
 * lets the next appear. Button actions and answers both write to one list, so its order shows that
 * a button's own action runs before the answer callback. A screen-filling button named Behind lies
 * beneath to reveal input that gets through.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "framework/ui/popup_handler.h"
#include "framework/ui/register.h"
#include "tests/support/test_app.h"

namespace Kestrova::UI::Api {
namespace {

using Impl::PopupBuilder;
using Impl::PopupHandler;
using Texts = std::vector<std::string>;

class PopupTest : public test::AppTest {
 protected:
  void SetUp() override {
    RegisterUi(registry);
    Open("- {name: Behind, anchor: fill, Button: {}}");
  }

  Action Note(const std::string& text) {
    return [this, text] { heard.push_back(text); };
  }
  // Only a success result is written with a plus. Any other result, including Alternative, gets a
  // minus.
  PopupCallback NoteAnswer() {
    return [this](PopupButtonType type, PopupResultType result) {
      heard.push_back(engine::NameOf(type) + (result == PopupResultType::Succes ? " +" : " -"));
    };
  }

  static Texts TextsIn(std::string_view container) {
    Texts texts;
    for (const auto& text : Find(container)->GetAllInChildren<engine::Text>()) texts.push_back(text->text);
    return texts;
  }
  // Waits before the tap so that the window can settle, and steps afterwards so that the next
  // popup in the queue is in place. The index counts children of the button row; the close button
  // sits in another container.
  void TapButton(int index) {
    Run(0.3);
    host->Tap(host::HeadlessHost::StagePosition(Find("Buttons Container")->Child(index)));
    Step(2);
  }

  Texts heard;
};

TEST_F(PopupTest, PopupsTakeTurnsInOneWindowAndEachAnswersOnce) {
  PopupHandler::Show(PopupBuilder::DefaultYesNoWithClosePopup(Note("yes"), Note("no"), Note("x"), "Soup", "Salt?"),
                     NoteAnswer());
  PopupHandler::Show(PopupBuilder::DefaultOkePopup(Note("ok"), "Tea", "Ready"), NoteAnswer());
  // Only the first popup may show, although two were requested.
  EXPECT_EQ(TextsIn("Body"), (Texts{"Soup", "X", "Salt?", "YES", "NO"}));
  EXPECT_EQ(TextsIn("Close Button Container"), Texts{"X"});
  EXPECT_EQ(engine::Input::Targets().size(), 3U) << "only its three buttons can be reached";

  // Index 1 is NO, which gives "no" from the action and then "No -" from the answer.
  TapButton(1);
  EXPECT_EQ(TextsIn("Body"), (Texts{"Tea", "Ready", "OK"}));
  // Changes the scene while the second popup is open; the popup must stay and still answer.
  Open("- {name: Behind, anchor: fill, Button: {}}", "Next");
  TapButton(0);
  EXPECT_EQ(heard, (Texts{"no", "No -", "ok", "Oke +"}));

  // The one target left is Behind in the new scene.
  EXPECT_EQ(engine::Input::Targets().size(), 1U) << "pooled buttons take no input";
  // Counting inactive objects as well, there is one window and three buttons, as many as the
  // larger popup needed. The second popup reused them.
  EXPECT_EQ(Object::FindAll<PopupBase>(true).Count(), 1);
  EXPECT_EQ(Object::FindAll<PopupButton>(true).Count(), 3);
}

TEST_F(PopupTest, AYesNoPopupAndANamedButtonAnswerWithTheirOwnResults) {
  PopupHandler::Show(PopupBuilder::DefaultYesNoPopup(Note("yes"), Note("no"), "Jam", "More?"), NoteAnswer());
  EXPECT_EQ(TextsIn("Body"), (Texts{"Jam", "More?", "YES", "NO"}));
  TapButton(0);
  PopupHandler::Show(
      PopupBuilder().AddButton("Later", PopupButtonType::Alternative, PopupResultType::Alternative, Note("later"),
                               PopupLabelData{PopupLabelType::Button, "Later"}, std::nullopt, std::nullopt),
      NoteAnswer());
  EXPECT_EQ(TextsIn("Buttons Container"), Texts{"Later"});
  TapButton(0);
  EXPECT_EQ(heard, (Texts{"yes", "Yes +", "later", "Alternative -"}));
}

TEST_F(PopupTest, TheBackKeyAndADirectHideEachCloseOneAndFreeTheQueue) {
  for (const char* title : {"One", "Two", "Three"}) {
    PopupHandler::Show(PopupBuilder::DefaultOkePopup(Note("ok"), title, ""), NoteAnswer());
  }
  // The back key answers as Close and does not run the OK action.
  host->PressBack();
  EXPECT_FALSE(engine::Input::BackPressed()) << "the key that closes a popup must not reach the scene beneath";
  Step(3);
  EXPECT_EQ(TextsIn("Title Container"), Texts{"Two"});

  const Ref<PopupBase> window = Object::FindAll<PopupBase>()[0];
  // Two calls in a row must close only one popup; if the second call counted, Three would be
  // skipped.
  window->Hide();
  window->Hide();
  Step(3);
  EXPECT_EQ(TextsIn("Title Container"), Texts{"Three"});
  // Hiding the window directly gives no answer, so the back key's is the only entry.
  EXPECT_EQ(heard, Texts{"Close -"});
}

TEST_F(PopupTest, APopupShownFromACallbackWaitsForTheFirstToClose) {
  // This Show runs while First is still handling its tap, so it must join the queue and not
  // overwrite the open window.
  const Action showSecond = [] { PopupHandler::Show(PopupBuilder::DefaultOkePopup({}, "Second", "")); };
  PopupHandler::Show(PopupBuilder::DefaultOkePopup(showSecond, "First", ""));
  TapButton(0);
  EXPECT_EQ(TextsIn("Title Container"), Texts{"Second"});
}

TEST_F(PopupTest, APooledViewStartsFromItsTemplate) {
  // The same sprite goes on the body, the description and twice on the button, which makes the
  // count of 4.
  const SpriteRef heart = Content::FindSprite("fx/heart");
  const PopupImageData red{PopupImageType::Button, heart, {1, 0, 0, 1}};
  PopupHandler::Show(PopupBuilder()
                         .AddImage(PopupImageType::Body, heart, kBlack)
                         .AddImage(PopupImageType::Description, heart, kBlack)
                         .AddButton({PopupButtonType::Yes, PopupResultType::Succes, red,
                                     PopupLabelData{PopupLabelType::Button, "Love"}, red}));
  const auto hearts = [&] {
    return std::ranges::count(Find("Body")->GetAllInChildren<engine::Image>(), heart,
                              [](auto& i) { return i->sprite; });
  };
  EXPECT_EQ(hearts(), 4);
  TapButton(0);

  // Gives neither pictures nor a label, so any heart, black tint or "Love" seen now would be left
  // over from the previous popup.
  PopupHandler::Show(PopupBuilder()
                         .AddImage({PopupImageType::Description})
                         .AddButton({PopupButtonType::Yes, PopupResultType::Succes, std::nullopt, std::nullopt}));
  EXPECT_EQ(hearts(), 0);
  EXPECT_EQ(Find<engine::Image>("Body")->color, Color::White());
  EXPECT_EQ(TextsIn("Buttons Container"), Texts{"OK"});
}

}  // namespace
}  // namespace Kestrova::UI::Api
