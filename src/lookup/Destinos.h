#pragma once
// Destinos: the list's query, code uniqueness, saving, deleting, and giving
// the bulls of a bullfight a destino.

#include <QString>

#include "platform/Db.h"

namespace lookup {

struct Destino {
  QString descripcion;
  QString codigo;
  bool cubricion = false;
  bool ganaderia = false;
  bool gl3 = false;
  QString sexo = QStringLiteral("A");  // "M", "H" or "A" (both)
};

// The list ordered by description; with a sex, only that sex's destinos and
// those of both ("A").
QString ConsultaDestinos(const QString& sexo, db::Params& params);

int CuentaFichasConDestino(qint64 idDestino);
// Destinos whose code is the given one, case and accents aside (blanks count).
int CuentaCodigoDestino(const QString& codigo);

qint64 AnadeDestino(const Destino& d);
void ModificaDestino(qint64 idDestino, const Destino& d);

// Deletes the destino; the animals that hold it are left without destino in
// the same transaction. Refused (the message is returned) while bullfights
// hold it.
QString EliminaDestino(qint64 idDestino);

// Every bull of the bullfight takes the destino (key and code), and so does
// the bullfight, in one transaction. Nothing is written when it has no bulls.
void AsignaDestinoTorosLidia(qint64 idLidia, qint64 idDestino, const QString& codigo);

}  // namespace lookup
