#include "sdk/register.h"

namespace ZelvoSDK {

void RegisterSdk(engine::Registry&) {}

}  // namespace ZelvoSDK
