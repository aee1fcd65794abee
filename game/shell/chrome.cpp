/*
 * Creates each template only when its counterpart is not found, which avoids a second one.
 */
#include "game/shell/chrome.h"

#include "game/shell/music.h"
#include "game/shell/top_panel.h"

void Chrome::OnFirstFrame() {
  if (Object::FindAll<TopPanelButtons>().empty()) Content::Instantiate(kTopBarTemplate);
  if (!Object::FindWithTag(kMusicTag)) Content::Instantiate(kMusicTemplate);
}
