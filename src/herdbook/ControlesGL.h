#pragma once
// The small builders the windows of the herd-book documents share.

#include <QString>

class QLabel;
class QTableView;
class QWidget;

namespace db {
class ModeloTabla;
}

namespace herdbook::controles {

// A text of ours with its accents.
inline QString txt(const char* s) { return QString::fromUtf8(s); }

QLabel* etiqueta(QWidget* padre, const QString& t);

// A Yes/No question with the information icon; true on Yes.
bool preguntaInformacion(const QString& texto);

// A read-only grid of whole rows over the model, in the window.
QTableView* rejilla(QWidget* padre, const char* nombre, db::ModeloTabla* modelo);

}  // namespace herdbook::controles
