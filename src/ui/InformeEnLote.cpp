/*
 * Runs report work inside ejecutaConProgreso and turns its yes or no into a result for the caller.
 * The lambdas fill variables of the calling function by reference, and these are read only after
 * ejecutaConProgreso has returned. On a no, the two builders drop what they have and give nullopt,
 * while the export removes its file and gives the cancelled mark.
 */
#include "ui/InformeEnLote.h"

#include <QFile>

#include "platform/Guardado.h"
#include "ui/Progreso.h"

namespace ui {

std::optional<informe::Documento> juntaDocumentos(const QString& titulo, int cuantos,
                                                  const std::function<informe::Documento(int)>& hace,
                                                  QWidget* padre) {
  informe::Documento todo(titulo);
  const bool hecho = ejecutaConProgreso(
      titulo, QStringLiteral("Preparando los documentos..."),
      [&](Avance& a) {
        a.total(cuantos);
        for (int i = 0; i < cuantos; ++i) {
          a.sigue();
          todo.anade(hace(i));
          a.hecho(i + 1);
        }
        // The loop calls sigue() before each document; this call comes after the last one, and is
        // the only one when cuantos is 0.
        a.sigue();
      },
      padre);
  if (!hecho) return std::nullopt;
  // Set again after the appends, so the joined document bears the batch's title whatever anade did
  // to it.
  todo.titulo = titulo;
  return todo;
}

std::optional<informe::Documento> preparaDocumento(const QString& titulo, const std::function<informe::Documento()>& hace,
                                                   QWidget* padre) {
  std::optional<informe::Documento> r;
  const bool hecho = ejecutaConProgreso(
      titulo, QStringLiteral("Preparando el informe..."),
      [&](Avance& a) {
        a.sigue();
        informe::Documento d = hace();
        a.sigue();
        r = std::move(d);
      },
      padre);
  if (!hecho) return std::nullopt;
  return r;
}

QString exportaConProgreso(const informe::Documento& d, const QString& ruta,
                           const std::function<QString(const informe::Documento&, const QString&,
                                                       const std::function<void(int)>&)>& escribe,
                           QWidget* padre) {
  QString error;
  const bool hecho = ejecutaConProgreso(
      d.titulo.isEmpty() ? QStringLiteral("Guardar") : d.titulo, QStringLiteral("Guardando el documento..."),
      [&](Avance& a) {
        a.total(d.cuenta());
        // The writer's n is shown against the d.cuenta() total set above, and each report passes
        // through sigue() first.
        error = escribe(d, ruta, [&a](int n) {
          a.sigue();
          a.hecho(n);
        });
        a.sigue();
      },
      padre);
  if (!hecho) {
    // The writer stopped (and left nothing) or had finished: take the file away.
    QFile::remove(ruta);
    return guardado::cancelado();
  }
  return error;
}

QString escribePdf(const informe::Documento& d, const QString& ruta, const std::function<void(int)>& avance) {
  return informe::exportaPdf(d, ruta, avance);
}

}  // namespace ui
