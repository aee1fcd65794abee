/*
 * Checks every frame, so duplicates that appear later go too.
 */
#include "game/shell/music.h"

void bgMusic::OnFrame() {
  const List<ObjectRef> players = Object::FindAllWithTag(kMusicTag);
  for (int i = 1; i < players.Count(); ++i) players[i]->Destroy();
}
