/*
 * Declares the diagnosis methods window, which takes its behaviour from VentanaCodigos.
 */
#pragma once
// Diagnosis methods.

#include "lookup/VentanaCodigos.h"

class frmMetodosDiagnostico : public lookup::VentanaCodigos {
  Q_OBJECT
 public:
  explicit frmMetodosDiagnostico(QWidget* padre = nullptr);
};
