/*
 * Small inline helpers that give each message box its fixed title, buttons and icon, and a single
 * replaceable function for opening links.
 */
#pragma once
// What the union's exchange windows share: the message boxes they show, the
// browser hook and the names of the documents done.

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>
#include <functional>

#include "core/Mensajes.h"
#include "herdbook/ServicioUnion.h"
#include "platform/Dialogos.h"

namespace herdbook::unioncomun {

// Returns a reference to the one shared function, so assigning to it replaces the browser call for
// later callers.
inline std::function<void(const QUrl&)>& navegador() {
  static std::function<void(const QUrl&)> abre = [](const QUrl& u) { QDesktopServices::openUrl(u); };
  return abre;
}

// Any answer other than Si counts as no.
inline bool preguntaInfo(const QString& texto) {
  return dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
         dlg::Respuesta::Si;
}
inline void informa(const QString& texto) {
  dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Informacion});
}
inline void sinIcono(const QString& texto) {
  dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
}

// Created without a parent: the caller must put it in a layout or widget that takes ownership.
inline QLabel* etiqueta(const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto);
  l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

inline QString nombreHecho(Hecho h) {
  switch (h) {
    case Hecho::GL2:
      return QStringLiteral("GL2");
    case Hecho::GL3:
      return QStringLiteral("GL3");
    case Hecho::GL4:
      return QStringLiteral("GL4");
  }
  // Reached only by a value outside the three cases.
  return {};
}

inline const QString kNoDisponible = QStringLiteral("Envío a la GREMIA@");

}  // namespace herdbook::unioncomun
