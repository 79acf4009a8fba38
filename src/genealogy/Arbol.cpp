#include "genealogy/Arbol.h"

#include <QFileInfo>
#include <QHash>

#include "core/Guarismo.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"
#include "platform/CodigoGenealogico.h"

namespace genealogy {

namespace {

bool nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Rows of T_FICHAS (with its herd) by key, one query for the whole set.
QHash<qint32, QVector<QVariant>> leeFichas(db::Database& bd, const QString& columnas, const QList<qint32>& ids,
                                           db::Columnas* nombres) {
  QHash<qint32, QVector<QVariant>> filas;
  QList<qint32> unicos;
  for (qint32 id : ids)
    if (id > 0 && !unicos.contains(id)) unicos.append(id);
  if (unicos.isEmpty()) return filas;
  db::Params p;
  for (qint32 id : unicos) p << id;
  db::Snapshot rs = bd.snapshot(QStringLiteral("SELECT T_FICHAS.A_Fichas AS idArbol, ") + columnas +
                                    QStringLiteral(" FROM T_FICHAS LEFT JOIN T_GANADERIAS ON T_FICHAS.A_Ganaderias = "
                                                   "T_GANADERIAS.A_Ganaderias WHERE T_FICHAS.A_Fichas IN (") +
                                    db::marcas(unicos.size()) + QLatin1Char(')'),
                                p);
  if (nombres) *nombres = rs.columnas();
  for (const auto& f : rs.filas()) filas.insert(f.value(0).toInt(), f);
  return filas;
}

// A parent field as a box id: -1, 0 or not set give none.
qint32 idPadre(const QVariant& v) {
  if (nulo(v)) return 0;
  bool ok = false;
  const qint64 n = v.toString().trimmed().toLongLong(&ok);
  return ok && n > 0 && n <= INT32_MAX ? static_cast<qint32>(n) : 0;
}

}  // namespace

QString NumeroTresCifras(const QString& numero) { return cg::numero000(numero); }

QString CodigoArbol(const QVariant& sigla, const QVariant& fechaNacimiento, const QVariant& sexo,
                    const QVariant& numero, FormaCodigo forma) {
  QString c = nulo(sigla) ? QString() : sigla.toString();
  const QString fecha = nulo(fechaNacimiento) ? QString() : core::TextoDeValor(fechaNacimiento);
  QString guarismo = fecha.isEmpty() ? QString() : core::DameGuarismo(fecha, 3, false);
  if (guarismo.isEmpty() && (forma == FormaCodigo::Franja || (forma == FormaCodigo::Raiz && nulo(fechaNacimiento))))
    guarismo = QStringLiteral("  ");
  c += guarismo;
  if (forma != FormaCodigo::Popup) {
    const QString s = nulo(sexo) ? QString() : sexo.toString();
    if (forma == FormaCodigo::Franja)
      c += s.isEmpty() ? QStringLiteral(" ") : s;
    else if (!nulo(sexo))
      c += s.isEmpty() ? QStringLiteral(" ") : s;
  }
  if (nulo(numero) || (forma == FormaCodigo::Franja && numero.toString().isEmpty()))
    c += forma == FormaCodigo::Popup ? QString() : QStringLiteral("    ");
  else
    c += NumeroTresCifras(numero.toString());
  return c;
}

QString ArchivoDivHie(const QString& sigla, const QString& sufijo) {
  const QString nombre = sigla + sufijo;
  if (!archivos::nombreSeguro(nombre)) return {};
  const QString ruta = archivos::ruta(QStringLiteral("DivHie/") + nombre);
  return QFileInfo(ruta).isFile() ? ruta : QString();
}

Arbol LlenaArbol(db::Database& bd, qint32 idRaiz) {
  Arbol a;
  std::array<qint32, kCuadrosArbol> ids{};
  ids[0] = idRaiz;
  static const QString kColumnas = QStringLiteral(
      "T_FICHAS.Nombre, T_FICHAS.NumeroIdentificacion, T_FICHAS.A_Padre, T_FICHAS.A_Madre, T_FICHAS.FechaBaja, "
      "T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero, T_FICHAS.Sigla, T_FICHAS.PuntuaTemp");
  // Column indexes after idArbol.
  enum { Nombre = 1, NumId, Padre, Madre, Baja, Nac, Sexo, Numero, Sigla, Puntua };
  std::array<bool, kCuadrosArbol> hay{};
  for (int gen = 0, desde = 0; gen < 6; ++gen, desde = 2 * desde + 1) {
    const int hasta = 2 * desde;  // boxes desde..hasta
    QList<qint32> lote;
    for (int i = desde; i <= hasta; ++i) lote << ids[i];
    const auto filas = leeFichas(bd, kColumnas, lote, nullptr);
    for (int i = desde; i <= hasta; ++i) {
      CuadroArbol& c = a.cuadros[i];
      const auto it = ids[i] > 0 ? filas.constFind(ids[i]) : filas.constEnd();
      if (it == filas.constEnd()) {
        a.fichasArbol << QString();
        continue;
      }
      const QVector<QVariant>& f = *it;
      hay[i] = true;
      c.id = ids[i];
      a.fichasArbol << QString::number(c.id);
      const QString nombre = nulo(f[Nombre]) ? QString() : f[Nombre].toString();
      const QString crotal = QStringLiteral("Crotal: ") + (nulo(f[NumId]) ? QString() : f[NumId].toString().right(4));
      const QString sigla = nulo(f[Sigla]) ? QString() : f[Sigla].toString();
      if (i == 0) {
        if (!nombre.isEmpty()) {
          c.nombre = nombre.left(20);
          c.crotal = crotal;
        }
      } else {
        c.nombre = nombre.left(15);
        if (i <= 6) c.crotal = crotal;
      }
      if (i > 0 || !nulo(f[Sigla])) {
        c.divisa = ArchivoDivHie(sigla, QStringLiteral("_c.gif"));
        if (i <= 14) c.hierro = ArchivoDivHie(sigla, QStringLiteral("_h.gif"));
      }
      if (i <= 14) c.estado = nulo(f[Baja]) ? QStringLiteral("Alta") : QStringLiteral("Baja");
      if (i <= 30) {
        c.codigo = CodigoArbol(f[Sigla], f[Nac], f[Sexo], f[Numero], i == 0 ? FormaCodigo::Raiz : FormaCodigo::Antepasado);
        c.puntuacion = core::TextoDeValor(f[Puntua]);
        ids[2 * i + 1] = idPadre(f[Padre]);
        ids[2 * i + 2] = idPadre(f[Madre]);
      }
    }
  }
  // A nameless ancestor blanks its own ancestors' names.
  for (int i = 1; i < kCuadrosArbol; ++i) {
    CuadroArbol& c = a.cuadros[i];
    if (!c.nombre.isEmpty()) continue;
    if (i <= 14) {
      c.codigo.clear();
      c.puntuacion.clear();
    }
    if (i <= 30) {
      a.cuadros[2 * i + 1].nombre.clear();
      a.cuadros[2 * i + 2].nombre.clear();
    }
  }
  return a;
}

OrdenArbol OrdenDeTexto(const QString& texto) {
  if (texto == QStringLiteral("Cod. Genealógico")) return OrdenArbol::CodigoGenealogico;
  if (texto == QStringLiteral("Nombre")) return OrdenArbol::Nombre;
  return OrdenArbol::FechaNacimiento;
}

QString ClausulaOrdenHijos(OrdenArbol orden) {
  switch (orden) {
    case OrdenArbol::Inicial: return QStringLiteral(" ORDER BY T_FICHAS.FechaNacimiento");
    case OrdenArbol::FechaNacimiento: return QStringLiteral(" ORDER BY T_FICHAS.FechaNacimiento, T_FICHAS.Nombre");
    case OrdenArbol::Nombre: return QStringLiteral(" ORDER BY T_FICHAS.Nombre, T_FICHAS.FechaNacimiento");
    case OrdenArbol::CodigoGenealogico:
      return QStringLiteral(
          " ORDER BY amp(anioganadero(T_FICHAS.FechaNacimiento), T_FICHAS.Sexo, formato(T_FICHAS.Numero, '000')), "
          "T_FICHAS.Nombre ASC");
  }
  return {};
}

db::Snapshot HijosArbol(db::Database& bd, qint32 idRaiz, OrdenArbol orden) {
  const QString sexo = bd.scalar(QStringLiteral("SELECT Sexo FROM T_FICHAS WHERE A_Fichas = ?"), {idRaiz}).toString();
  const bool madre = sexo == QStringLiteral("H");
  const QString hijo = madre ? QStringLiteral("A_Madre") : QStringLiteral("A_Padre");
  const QString otro = madre ? QStringLiteral("A_Padre") : QStringLiteral("A_Madre");
  return bd.snapshot(
      QStringLiteral(
          "SELECT T_FICHAS.FechaNacimiento, "
          "amp(T_FICHAS.Sigla, substr(anioganadero(T_FICHAS.FechaNacimiento), -3), T_FICHAS.Sexo, ' ', "
          "formato(T_FICHAS.Numero, '000')) AS Cod, T_FICHAS.Nombre, substr(T_FICHAS.NumeroIdentificacion, -4) AS "
          "Crotal, T_FICHAS.PuntuaTemp AS Puntuatemp, amp(formato(T_FICHAS_1.Numero, '000'), ' ', T_FICHAS_1.Nombre) "
          "AS NomPM, T_FICHAS.FechaBaja, T_FICHAS.A_Fichas AS a_fichas, T_FICHAS.Sexo, T_FICHAS.Numero, "
          "T_FICHAS.Sigla, T_FICHAS.A_Madre FROM T_FICHAS LEFT JOIN T_FICHAS AS T_FICHAS_1 ON T_FICHAS.") +
          otro + QStringLiteral(" = T_FICHAS_1.A_Fichas WHERE T_FICHAS.A_Ganaderias <> -1 AND T_FICHAS.") + hijo +
          QStringLiteral(" = ?") + ClausulaOrdenHijos(orden),
      {idRaiz});
}

QStringList PosicionesArbol(db::Database& bd, const QString& idRaiz) {
  QStringList pos;
  pos.reserve(kPosicionesArbol);
  pos << idRaiz;
  // Generation by generation: the parents of positions desde..hasta.
  for (int desde = 1; pos.size() < kPosicionesArbol; desde *= 2) {
    const int hasta = std::min(2 * desde - 1, 256);
    QList<qint32> lote;
    for (int p = desde; p <= hasta; ++p) lote << pos[p - 1].toInt();
    const auto filas = leeFichas(bd, QStringLiteral("T_FICHAS.A_Padre, T_FICHAS.A_Madre"), lote, nullptr);
    QList<qint32> padres;
    for (int p = desde; p <= hasta; ++p) {
      const auto it = filas.constFind(pos[p - 1].toInt());
      padres << (it == filas.constEnd() ? 0 : idPadre((*it)[1])) << (it == filas.constEnd() ? 0 : idPadre((*it)[2]));
    }
    const auto existentes = leeFichas(bd, QStringLiteral("T_FICHAS.A_Fichas"), padres, nullptr);
    for (qint32 id : padres) {
      if (pos.size() == kPosicionesArbol) break;
      pos << (id > 0 && existentes.contains(id) ? QString::number(id) : QString());
    }
  }
  return pos;
}

QString VentanaDetalles(db::Database& bd, qint32 id) {
  db::Snapshot rs = bd.snapshot(QStringLiteral("SELECT Sexo FROM T_FICHAS WHERE A_Fichas = ?"), {id});
  if (rs.vacio()) return {};
  rs.moveFirst();
  return core::LeeCampo(rs, QStringLiteral("Sexo")).toUpper() == QStringLiteral("M") ? QStringLiteral("frmAmpliaLidia")
                                                                                     : QStringLiteral("frmAmpliaTienta");
}

}  // namespace genealogy
