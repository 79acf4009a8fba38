#pragma once
// Ways back to windows of areas that the caller cannot depend on: set once
// by the area that owns the window.

#include <functional>

namespace nav {

// Makes the herd chooser visible, creating it anew when it was closed.
inline std::function<void()> muestraSelectorGanaderia;

}  // namespace nav
