/*
 * Builds a small dialog with a read-only text area and an exit button; the text itself is not
 * filled in here.
 */
#include "movements/frmObservaciones.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

frmObservaciones::frmObservaciones(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmObservaciones"));
  // Closing destroys the dialog, so it must be created with new and its pointer not used
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* texto = new QPlainTextEdit(this);
  texto->setObjectName(QStringLiteral("texto"));
  texto->setReadOnly(true);
  auto* btnExit = ui::Boton("btnExit", QStringLiteral("Salir"), this);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(texto, 1);
  raiz->addWidget(btnExit, 0, Qt::AlignRight);
  connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
  setWindowTitle(g::tituloAplicacion);
}
