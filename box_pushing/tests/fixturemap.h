// Small levels for the window's tests: 1 has no goal, 2 is one push from done, 3 is missing, 4 to 9
// are one push from done with room to push the box off its goal again. The comment line before the
// first level is one a level file may hold.
#pragma once

namespace kellisto::testing {

inline const char *const FixtureMap = "; fixture\n"
                                      "[1]\nno goals\n55555\n54115\n55555\n\n"
                                      "[2]\none push\n555555\n543125\n555555\n\n"
                                      "[4]\n\n5555555\n5432115\n5555555\n\n"
                                      "[5]\n\n5555555\n5432115\n5555555\n\n"
                                      "[6]\n\n5555555\n5432115\n5555555\n\n"
                                      "[7]\n\n5555555\n5432115\n5555555\n\n"
                                      "[8]\n\n5555555\n5432115\n5555555\n\n"
                                      "[9]\nlast\n5555555\n5432115\n5555555\n";

} // namespace kellisto::testing
