/*
 * Builds a list of sheets into one document and sends it to the printer or a PDF. ConstruyeLote
 * does the building for both outlets and hands over the document only when the whole run has
 * finished, so neither ever outputs half a run.
 */
#include "reports/Lote.h"

#include <QDir>
#include <QStandardPaths>
#include <optional>

#include "core/Globales.h"
#include "core/Consanguinidad.h"
#include "platform/Guardado.h"
#include "reports/VentanasHoja.h"
#include "ui/Progreso.h"

namespace reports {

namespace {
// One observer for the whole process, created on first use.
std::function<void(int)>& observador() {
  static std::function<void(int)> f;
  return f;
}
}  // namespace

void trasCadaFicha(std::function<void(int)> f) { observador() = std::move(f); }

bool ConstruyeLote(const QVector<PeticionHoja>& lista, informe::Documento& doc, QWidget* padre) {
  informe::Documento todo(QStringLiteral("Fichas"));
  const bool hecho = ui::ejecutaConProgreso(
      g::tituloAplicacion, QStringLiteral("Preparando las fichas..."),
      [&](ui::Avance& a) {
        // Asked for inside the work function, so that it is the worker's own connection and not
        // the caller's.
        db::Database& bd = core::bd();
        a.total(lista.size());
        // Both live outside the loop and are filled at the first sheet that wants a coefficient,
        // so a run without any reads no pedigree. The calculador is built on *pedigri and declared
        // after it, hence destroyed before it.
        std::optional<genealogy::Pedigri> pedigri;
        std::optional<genealogy::Calculador> calculador;
        for (int i = 0; i < lista.size(); ++i) {
          a.sigue();
          const PeticionHoja& p = lista[i];
          a.rotulo(QStringLiteral("Ficha %1 de %2").arg(i + 1).arg(lista.size()));
          Consanguinidad c;
          if (p.consang) {
            if (!pedigri) {
              pedigri.emplace(genealogy::Pedigri::carga(bd));
              calculador.emplace(*pedigri);
            }
            const genealogy::Resultado r = calculador->animal(p.idFicha);
            c = {true, r.texto()};
          }
          todo.anade(PaginasImpresas(bd, p.ventana, p.idFicha, c));
          a.hecho(i + 1);
          if (observador()) observador()(i + 1);
        }
        a.sigue();
      },
      padre);
  if (!hecho) return false;
  // The caller's document is touched only here, after a complete run.
  doc = std::move(todo);
  return true;
}

bool ImprimeLote(const QVector<PeticionHoja>& lista, QWidget* padre) {
  informe::Documento doc;
  // An empty list builds a document with nothing in it; that gives false and starts no print job.
  if (!ConstruyeLote(lista, doc, padre) || doc.cuenta() == 0) return false;
  return informe::imprime(doc, padre, true);
}

QString GuardaLotePdf(const QVector<PeticionHoja>& lista, QWidget* padre) {
  const QString propuesta =
      QStringLiteral("Fichas");
  // The run is built once the file is chosen; a cancelled run writes nothing.
  return guardado::guardaComo(QStringLiteral("Salvar documento de pdf"), propuesta,
                              QStringLiteral("Documento de PDF|*.pdf"), [&](const QString& ruta) {
                                informe::Documento doc;
                                if (!ConstruyeLote(lista, doc, padre)) return guardado::cancelado();
                                return informe::exportaPdf(doc, ruta);
                              });
}

}  // namespace reports
