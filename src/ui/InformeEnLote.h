#pragma once
// Long report work behind the progress dialog (ui::ejecutaConProgreso): many
// documents built on a worker thread and appended into one (300 animal
// sheets, one PDF or one print job), and exports written off the window's
// thread. A cancel leaves nothing: no document, no file.

#include <QString>
#include <functional>
#include <optional>

#include "platform/Informe.h"

class QWidget;

namespace ui {

// Builds `cuantos` documents, hace(i) giving document i (0 first), on a
// worker thread (hace opens its own database connection there: db::Database::en),
// and appends them into one, each part keeping its paper and its own
// "Página N de M". Nothing when the user cancelled.
std::optional<informe::Documento> juntaDocumentos(const QString& titulo, int cuantos,
                                                  const std::function<informe::Documento(int)>& hace,
                                                  QWidget* padre = nullptr);

// Runs a report's query and layout (hace, which opens its own database
// connection) on a worker thread behind the progress dialog: for reports of
// many pages. Nothing when the user cancelled.
std::optional<informe::Documento> preparaDocumento(const QString& titulo, const std::function<informe::Documento()>& hace,
                                                   QWidget* padre = nullptr);

// Writes d to ruta (PDF, Word or the Excel table, by escribe) on a worker
// thread behind the progress dialog. Gives "" when written, the reason of a
// failure, or guardado::cancelado() when the user cancelled (no file left).
QString exportaConProgreso(const informe::Documento& d, const QString& ruta,
                           const std::function<QString(const informe::Documento&, const QString&,
                                                       const std::function<void(int)>&)>& escribe,
                           QWidget* padre = nullptr);
// The PDF writer for exportaConProgreso.
QString escribePdf(const informe::Documento& d, const QString& ruta, const std::function<void(int)>& avance);

}  // namespace ui
