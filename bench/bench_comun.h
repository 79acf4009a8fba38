#pragma once
// Shared by the benchmarks.

#include <QString>
#include <QtGlobal>
#include <functional>

#include "platform/Dialogos.h"

namespace banco {

// The generated 50,000-animal database, made once and made current; gives
// the farm with the most register entries and their number.
qint32 ExplotacionMayor(int* apuntes);
// The user's own herd with the most animals (of the current database).
qint32 GanaderiaMayor();

// Processes events until listo() holds and once more, so that what was
// made ready is also painted. False after `ms` milliseconds.
bool espera(const std::function<bool()>& listo, int ms = 5000);

// Answers every dialog with its safe choice and remembers the last text.
class DialogosMudos : public dlg::Dialogos {
 public:
  static int mostrados;
  static QString ultimo;
  dlg::Respuesta mensaje(const dlg::Mensaje& m) override;
  std::optional<QString> entrada(const QString& titulo, const QString& texto, const QString& inicial) override;
  QString abrirArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) override;
  QString guardarArchivo(const QString& titulo, const QString& ruta, const QString& filtro) override;
  QString elegirCarpeta(const QString& titulo, const QString& carpeta) override;
};

}  // namespace banco
