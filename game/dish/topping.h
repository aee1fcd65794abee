// A topping on a dish, with a raw and a cooked look.
#pragma once

#include "engine/ui/image.h"
#include "game/dish/records.h"

class Topping : public Component {
 public:
  enum class PastaType { Spaghetti, Macaroni };

  static void Describe(Schema<Topping>& schema);

  /// A copy of `prefab` for each record, in its recorded place and in order, under `container`.
  static List<Ref<Topping>> Rebuild(const List<ToppingRecord>& records, const Ref<Topping>& prefab,
                                    const ObjectRef& container);
  /// A copy of this topping's object, last under `container`.
  Ref<Topping> CopyInto(const ObjectRef& container) const { return Owner()->Clone(container)->Get<Topping>(); }

  /// Makes a new record. It does not move the object.
  void Initialization(SpriteRef unCooked, SpriteRef cooked, Vec3 pos, float scale, bool isCooked);
  /// Takes a stored record. It does not move the object.
  void Initialization(ToppingRecord topping);

  /// Null for a hand-placed topping that has not been moved yet.
  const ToppingRecord& Record() const { return _topping; }
  Vec3 GetPosition() const { return _topping ? _topping->position : Owner()->LocalPosition(); }

  /// Records where it lies now. A hand-placed topping joins its pasta's store on its first move.
  void Moved();
  void Cook(float speed) { StartRoutine(CookAnimation(speed)); }

 private:
  void OnCreated() override;
  void Show(ToppingRecord record);
  Routine CookAnimation(float speed);

  ToppingRecord _topping;
  Ref<engine::Image> _image;  ///< The raw look; its own when empty.
  Ref<engine::Image> _cookedImage;
  PastaType _pastaType = PastaType::Spaghetti;
  /// Where a new topping's raw image takes its sprite's size, instead of keeping the template's.
  List<std::string> nativeSizeScenes{"GrilledCheeseSandwich3", "XmasHam3", "XmasHam1", "Waffles3"};
};
ENUM_NAMES(Topping::PastaType, Spaghetti, Macaroni)
