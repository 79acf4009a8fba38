#pragma once
// What the user is told of a failure no window caught.

#include <exception>

namespace core {

// Shows the failure in a box, in Spanish: the database's message or a
// refused save's own text; for anything else (out of memory, a library's
// exception) a general text, its own words to the log.
void MuestraFallo(std::exception_ptr fallo);

}  // namespace core
