// Opens and closes the store behind StateOf. Only App uses it; Files asks whether an app runs.
#pragma once

namespace engine::detail {

void BeginRun();
void EndRun();
bool IsRunning();

}  // namespace engine::detail
