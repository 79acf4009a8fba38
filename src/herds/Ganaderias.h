#pragma once
// Herds of the user and of other breeders.

#include <QString>

namespace herds {

inline const QString kSiglaDuplicada = QStringLiteral("Lo sentimo pero esta Sigla ya existe introduzca una nueva Sigla.");

// A sigla is three letters or digits; gives "" when valid, else the message.
QString CompruebaSigla(const QString& sigla);

// Adds one of the user's own herds; gives "" on success (id receives the new
// key) or the message for the user.
QString AnadeGanaderiaPropia(const QString& sigla, const QString& nombre, const QString& representante,
                             const QString& tipoRepresentante, qint32& id);

// Number of the user's own herds.
int CuentaGanaderiasPropias();

}  // namespace herds
