// The disc-cam calculation with oscillating follower before its loops were fused: the
// benchmark's yardstick.
#pragma once

namespace reference {
void CalculeCameAngulaire();
}
