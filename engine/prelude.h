// The one header that a component above the engine starts with: the engine's core, under short names.
// UI, input, animation and audio classes come from their own headers, as `engine::Image` and so on.
#pragma once

#include "engine/content/content.h"
#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"

using engine::Color;
using engine::Component;
using engine::EndOfFrame;
using engine::Event;
using engine::List;
using engine::NextFrame;
using engine::Object;
using engine::ObjectRef;
using engine::RealSeconds;
using engine::Ref;
using engine::Registry;
using engine::Routine;
using engine::RoutineHandle;
using engine::RunState;
using engine::SceneEvent;
using engine::SceneEventOf;
using engine::SceneName;
using engine::Schema;
using engine::Seconds;
using engine::SpriteRef;
using engine::Subscription;
using engine::Vec2;
using engine::Vec3;

namespace Content = engine::Content;
namespace Log = engine::Log;
namespace Scenes = engine::Scenes;
namespace Time = engine::Time;
