/*
 * Changes what is drawn through methods that Describe registers by name and through lifecycle
 * hooks, each component acting on its own object or the references given to it.
 */
#include "game/kit/displays.h"

void Toggle::Describe(Schema<Toggle>& schema) { schema.Methods(MEMBER(ToggleActiveState)); }

void DisplayHandler::Describe(Schema<DisplayHandler>& schema) { schema.Methods(MEMBER(Display)); }

void DisplayHandler::Display(bool state) {
  // Replaces the whole colour, so an earlier tint is lost.
  if (const auto image = Sibling<engine::Image>()) image->SetColor(Color::White(state ? 1 : 0));
}

void SwitchSprite::Describe(Schema<SwitchSprite>& schema) {
  schema.Required(MEMBER(image)).Optional(MEMBER(deactivateDuplicate)).Methods(MEMBER(start), MEMBER(ChangeImage));
}

void SwitchSprite::ChangeImage(SpriteRef sprite) {
  // A repeated sprite flips the object's active state, so choosing it a third time shows it again.
  if (deactivateDuplicate && sprite == image->sprite) return Owner()->SetActive(!Owner()->IsActive());
  Owner()->SetActive(true);
  image->SetSprite(sprite);
  image->SetNativeSize();
}

void DemoProject::Describe(Schema<DemoProject>& schema) {
  schema.Required(MEMBER(Img)).AtLeast(1, MEMBER(ImgSpr)).Optional(MEMBER(Count)).Methods(MEMBER(ChangePic));
}

void DemoProject::ChangePic() {
  // With three sprites and a start at 0, successive calls show 1, 2, then 0.
  Count = Count >= ImgSpr.Count() - 1 ? 0 : Count + 1;
  Img->SetSprite(ImgSpr[Count]);
}

void StarActivate::Describe(Schema<StarActivate>& schema) { schema.Required(MEMBER(_particle)); }

void FlowerParticle::Describe(Schema<FlowerParticle>& schema) {
  schema.Optional(MEMBER(FlowerP)).Methods(MEMBER(PlayFlowerParticle));
}

void FlowerParticle::OnCreated() {
  for (const auto& effect : FlowerP) effect->Owner()->SetActive(false);
  Owner()->KeepAcrossScenes();
  // The count includes this object, so a lone one stays.
  if (Object::FindAllWithTag("Respawn").Count() > 1) Owner()->Destroy();
}

void FlowerParticle::PlayFlowerParticle() {
  for (const auto& effect : FlowerP) {
    effect->Owner()->SetActive(true);
    effect->Play();
  }
}

void BlingShaderAnim::Describe(Schema<BlingShaderAnim>& schema) {
  schema.Optional(MEMBER(Mat), MEMBER(Speed), MEMBER(Max), MEMBER(Min))
      .Check([](const BlingShaderAnim& self) -> std::string { return self.Max > 0 ? "" : "`Max` must be above 0"; });
}

void BlingShaderAnim::OnFrame() {
  if (!Mat) return;
  _time += Time::Delta() * Speed;
  // Wraps at `Max`: with `Max` 2, a time of 5.5 loses floor(2.75) * 2 = 4 and leaves 1.5.
  _time -= std::floor(_time / Max) * Max;
  Mat->SetFloat("_time", _time + Min);
}
