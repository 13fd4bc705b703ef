// The disc-cam calculation with oscillating follower before its loops were fused: the
// benchmark's yardstick.
#pragma once

namespace reference {
// False when the study was refused or a check failed (message shown).
bool CalculeCameAngulaire();
}
