#pragma once

#include "platform/scene/Component.h"

namespace lake {

/// While enabled, cuts the drawing and the taps of its node and everything under it to the node's upright bounds.
class Mask final : public Component {};

}  // namespace lake
