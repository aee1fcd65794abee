// Small behaviours that change what is seen: toggles, sprite switchers, sparkles and a glint.
#pragma once

#include "engine/animation/particles.h"
#include "engine/animation/shine.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"

class Toggle : public Component {
 public:
  static void Describe(Schema<Toggle>& schema);

  void ToggleActiveState() { Owner()->SetActive(!Owner()->IsActive()); }
};

/// Makes its image opaque or transparent, and starts transparent. The object goes on taking the pointer.
class DisplayHandler : public Component {
 public:
  static void Describe(Schema<DisplayHandler>& schema);

  void Display(bool state);

 private:
  void OnCreated() override { Display(false); }
};

/// Shows the sprite that the child chose; choosing it again takes it off.
class SwitchSprite : public Component {
 public:
  static void Describe(Schema<SwitchSprite>& schema);

  /// Disables the image.
  void start() { image->SetEnabled(false); }
  void ChangeImage(SpriteRef sprite);

 private:
  Ref<engine::Image> image;
  bool deactivateDuplicate = true;
};

/// Cycles an image through a row of sprites.
class DemoProject : public Component {
 public:
  static void Describe(Schema<DemoProject>& schema);

  void ChangePic();

 private:
  Ref<engine::Image> Img;
  List<SpriteRef> ImgSpr;
  int Count = 0;
};

/// Switches an effect's emission on, on its first frame.
class StarActivate : public Component {
 public:
  static void Describe(Schema<StarActivate>& schema);

 private:
  void OnFirstFrame() override { _particle->SetEmission(true); }

  Ref<engine::Particles> _particle;
};

/// A celebration that lasts across scenes. Its object bears the tag "Respawn", by which a later copy knows to go.
class FlowerParticle : public Component {
 public:
  static void Describe(Schema<FlowerParticle>& schema);

  void PlayFlowerParticle();

 private:
  void OnCreated() override;

  List<Ref<engine::Particles>> FlowerP;
};

/// Runs a glint's time from `Min` to `Min + Max`, over and over.
class BlingShaderAnim : public Component {
 public:
  static void Describe(Schema<BlingShaderAnim>& schema);

 private:
  void OnFrame() override;

  Ref<engine::Shine> Mat;
  float Speed = 1, Max = 1, Min = 0;
  float _time = 0;
};
