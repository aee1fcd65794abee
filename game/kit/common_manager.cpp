/*
 * Sizes sprites for the dress-up screen and fits its column of buttons into a panel. checkHeight
 * measures and shrinks the buttons, leaving their total height and gap in btnHeight and btnSpace;
 * setPosition relies on both, so it must run after them.
 */
#include "game/kit/common_manager.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace {

constexpr float kPropWidth = 130;
constexpr float kPanelMargin = 77;
constexpr float kLeastGap = 3;
constexpr float kLeastButtonWidth = 1;

// The height is rounded down: width 130 for a 200 by 150 shape gives 97, not 97.5.
void SetWidthKeepingShape(const ObjectRef& obj, float width, Vec2 shape) {
  obj->SetSize({width, std::floor(width / (shape.x / shape.y))});
}

}  // namespace

ObjectRef CommonManager::SetSprite(const ObjectRef& obj, const SpriteRef& spr, float ratio) {
  obj->Get<engine::Image>()->SetSprite(spr);
  obj->SetSize(spr->Bounds() * ratio);
  return obj;
}

ObjectRef CommonManager::CreateGameObject(const ObjectRef& obj, const SpriteRef& spr, Vec3 pos,
                                          const ObjectRef& parentObj, float ratio) {
  const ObjectRef copy = obj->CloneAt(pos, parentObj);
  copy->SetActive(true);
  return SetSprite(copy, spr, ratio);
}

ObjectRef CommonManager::SetSpriteG(const ObjectRef& obj, const SpriteRef& spr) {
  obj->Get<engine::Image>()->SetSprite(spr);
  SetWidthKeepingShape(obj, kPropWidth, spr->size);
  return obj;
}

float CommonManager::AvailableHeight() const { return panel3->Size().y - kPanelMargin; }

// Needs `pos` to be at least as long as Btns; it starts with four entries.
void CommonManager::checkHeight() {
  const int count = Btns.Count();
  const auto canShrink = [](const ObjectRef& button) { return button->Size().x - 1 >= kLeastButtonWidth; };
  while (true) {
    btnHeight = 0;
    for (int i = 0; i < count; ++i) {
      pos[i] = Btns[i]->LocalRect();
      btnHeight += pos[i].height;
    }
    // One gap more than there are buttons, for above and below the column. With 400 available,
    // four buttons 130 by 97 leave 12 / 5 = 2.4, too little; at 129 by 96 they leave 16 / 5 = 3.2,
    // and the loop ends.
    btnSpace = (AvailableHeight() - btnHeight) / (count + 1);
    // One button that can't shrink stops them all, and the gap may then stay below kLeastGap.
    // Without the empty check, a low panel with no buttons would loop forever.
    if (btnSpace >= kLeastGap || Btns.empty() || !std::all_of(Btns.begin(), Btns.end(), canShrink)) break;
    for (int i = 0; i < count; ++i) resizeButtons(Btns[i], pos[i]);
  }
  setPosition();
}

ObjectRef CommonManager::resizeButtons(const ObjectRef& obj, engine::Rect rect) {
  SetWidthKeepingShape(obj, rect.width - 1, rect.Size());
  return obj;
}

void CommonManager::setPosition() {
  float top = 0;
  for (const ObjectRef& button : Btns) {
    const float halfHeight = button->Size().y / 2;
    button->SetLocalPosition({0, top - halfHeight, 0});
    top = button->AnchoredPosition().y - halfHeight - btnSpace;
  }
  // The margin above the column comes out as one btnSpace: with the gap of 3.2, (400 - 393.6) / 2
  // = 3.2.
  const float columnHeight = btnHeight + btnSpace * (Btns.Count() - 1);
  resize->SetLocalPosition({0, parentStartY - (AvailableHeight() - columnHeight) / 2, 0});
}
