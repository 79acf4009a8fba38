#pragma once
// Ways to windows and actions of areas that the caller cannot depend on
// (they stand above it in the order of the areas): each set once by the
// area that owns it, at start-up or when its window is built. An empty one
// does nothing.

#include <QString>
#include <functional>

namespace nav {

// Makes the herd chooser visible, creating it anew when it was closed.
inline std::function<void()> muestraSelectorGanaderia;
// Refreshes the open herd chooser's list.
inline std::function<void()> refrescaSelectorGanaderia;

// The automatic copy of the database on entering (alEntrar) or on leaving
// (alSalir) a herd.
inline std::function<void(bool alEntrar, bool alSalir)> copiaSeguridadAutomatica;
// The card's hidden repairs of a database of the old program: the reseñas'
// old codes, and the exits copied from the reference copy in the program
// folder.
inline std::function<void(const QString& rutaBase)> migraResenas;
inline std::function<void(const QString& rutaBase)> reparaBajas;

}  // namespace nav
