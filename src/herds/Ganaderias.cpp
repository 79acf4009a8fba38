#include "herds/Ganaderias.h"

#include "core/Globales.h"
#include "core/Mensajes.h"

namespace herds {

QString CompruebaSigla(const QString& sigla) {
  const QString s = sigla.trimmed();
  bool ok = s.size() == 3;
  for (QChar c : s) ok = ok && c.isLetterOrNumber();
  return ok ? QString() : QStringLiteral("La sigla debe tener tres letras o números.");
}

QString AnadeGanaderiaPropia(const QString& sigla, const QString& nombre, const QString& representante,
                             const QString& tipoRepresentante, qint32& id) {
  if (const QString e = CompruebaSigla(sigla); !e.isEmpty()) return e;
  if (nombre.trimmed().isEmpty()) return QStringLiteral("Escriba el nombre de la ganadería.");
  db::Database& b = core::bd();
  if (b.scalar(QStringLiteral("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = ?"), {sigla.trimmed()}).toInt() > 0)
    return kSiglaDuplicada;
  try {
    id = static_cast<qint32>(b.insert(QStringLiteral("T_GANADERIAS"),
                                      {{"SIGLA", sigla.trimmed().toUpper()},
                                       {"NOMBRE", nombre.trimmed()},
                                       {"REPRESENTANTE", core::TextoONulo(representante.trimmed())},
                                       {"TIPOREPRESENTANTE", core::TextoONulo(tipoRepresentante)},
                                       {"TIPOGANADERIA", QStringLiteral("U")}}));
  } catch (const db::Error& e) {
    if (e.esClaveDuplicada()) return kSiglaDuplicada;
    return e.mensaje();
  }
  return {};
}

int CuentaGanaderiasPropias() {
  return core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U'")).toInt();
}

}  // namespace herds
