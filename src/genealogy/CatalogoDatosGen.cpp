#include "genealogy/CatalogoDatosGen.h"

#include "core/Globales.h"
#include "platform/Dialogos.h"

namespace genealogy::datosgen {

namespace {

// The animal's own expressions, as stored; a relative's replace the
// animal's table by the relative's alias.
const QString kCgFichas = QStringLiteral(
    R"(t_fichas.sigla & IIf(Month(T_FICHAS.FechaNacimiento)>6,Year(T_FICHAS.FechaNacimiento)+1,Year(T_FICHAS.FechaNacimiento)) & T_FICHAS.sexo & Format(T_FICHAS.numero,"000"))");
const QString kNgFichas = QStringLiteral(
    "val(IIf(IsNull(T_FICHAS.numero), 0, T_FICHAS.numero)),iif(isnull(t_fichas.fechanacimiento),'',"
    "Right$(IIf(Month([T_fichas].[fechanacimiento])>6,Year([t_fichas].[fechanacimiento])+1,"
    "Year([t_fichas].[fechanacimiento])),2))");
const QString kCrotalFichas =
    QStringLiteral("iif(isnull(t_fichas.numeroidentificacion),'',Right([T_FICHAS]![NumeroIdentificacion],4))");
const QString kOchoDigitos =
    QStringLiteral("iif(isnull(t_fichas.numeroidentificacion),'',Right([T_FICHAS]![NumeroIdentificacion],8))");

QString sobre(QString expresion, const QString& alias) {
  if (alias.compare(QLatin1String("t_fichas"), Qt::CaseInsensitive) == 0) return expresion;
  return expresion.replace(QStringLiteral("t_fichas"), alias, Qt::CaseInsensitive);
}

QStringList cgSql(const QString& t) {
  return {QStringLiteral("amp(%1.sigla, anioganadero(%1.FechaNacimiento), %1.sexo, formato(%1.numero, '000'))").arg(t)};
}
QStringList ngSql(const QString& t) {
  return {QStringLiteral("val(ifnull(%1.numero, 0))").arg(t),
          QStringLiteral("(case when %1.fechanacimiento is null then '' else substr(anioganadero(%1.fechanacimiento), -2) end)")
              .arg(t)};
}
QString crotalSql(const QString& t, int n) {
  return QStringLiteral("ifnull(substr(%1.numeroidentificacion, -%2), '')").arg(t).arg(n);
}

CampoDatosGen simple(const char* nombre, const char* campo, const char* orden, int caracteres,
                     bool fecha = false) {
  return {QString::fromUtf8(nombre), QString::fromUtf8(campo), QString::fromUtf8(orden),
          {QString::fromUtf8(orden)}, caracteres, false, fecha};
}
CampoDatosGen cg(const char* nombre, const char* campo, const QString& alias, int caracteres) {
  return {QString::fromUtf8(nombre), QString::fromUtf8(campo), sobre(kCgFichas, alias), cgSql(alias), caracteres};
}
CampoDatosGen ng(const char* nombre, const char* campo, const QString& alias) {
  return {QString::fromUtf8(nombre), QString::fromUtf8(campo), sobre(kNgFichas, alias), ngSql(alias), 7};
}
CampoDatosGen crotal(const char* nombre, const char* campo, const QString& alias) {
  return {QString::fromUtf8(nombre), QString::fromUtf8(campo), sobre(kCrotalFichas, alias), {crotalSql(alias, 4)}, 4};
}

QVector<CampoDatosGen> construye() {
  const QString f = QStringLiteral("t_fichas"), p = QStringLiteral("t_padres"), m = QStringLiteral("t_madres");
  QVector<CampoDatosGen> c{
      cg("Cod. Genealógico", "codgen", f, 10),
      {QStringLiteral("Número"), QStringLiteral("numero"),
       QStringLiteral("val(IIf(IsNull(T_FICHAS.numero), 0, T_FICHAS.numero))"),
       {QStringLiteral("val(ifnull(T_FICHAS.numero, 0))")}, 3},
      {QStringLiteral("Guarismo"), QStringLiteral("guarismo"),
       QStringLiteral("IIf(Month(T_FICHAS.FechaNacimiento)>6,Year(T_FICHAS.FechaNacimiento)+1,"
                      "Year(T_FICHAS.FechaNacimiento)) "),
       {QStringLiteral("anioganadero(T_FICHAS.FechaNacimiento)")}, 3},
      ng("Nº/Guarismo", "NGuarismo", f),
      {QStringLiteral("Nº Identificación"), QStringLiteral("t_fichas.numeroidentificacion"),
       QStringLiteral("t_fichAS.NumeroIdentificacion"), {QStringLiteral("t_fichas.NumeroIdentificacion")}, 14},
      simple("Num.Explotación", "numexplotacion", "numexplotacion", 14),
      simple("Nombre", "t_fichas.nombre", "t_fichas.nombre", 20),
      simple("Sexo", "t_fichas.sexo", "t_fichas.sexo", 1),
      simple("Reseña", "resena", "t_fichas.resena", 20),
      simple("Reseña Abreviada", "resAbrevia", "t_fichas.resAbrevia", 10),
      simple("Puntuaciones", "t_fichas.puntuatemp", "t_fichas.puntuatemp", 10),
      simple("Destino", "t_destinos.descripcion", "t_destinos.descripcion", 15),
      simple("Consanguinidad", "cons_ejemplar", "t_fichas.Consanguinidad", 10),
      simple("Fecha Nacimiento", "t_fichas.fechanacimiento", "t_fichas.fechanacimiento", 10, true),
      {QStringLiteral("Mes de Nacimiento"), QStringLiteral("mesNacimiento"),
       QStringLiteral("iif(isnull(t_fichas.fechanacimiento),'',month(t_fichas.fechanacimiento))"),
       {QStringLiteral("(case when t_fichas.fechanacimiento is null then '' else mes(t_fichas.fechanacimiento) end)")},
       2},
      simple("Fecha Baja", "fbajaanimal", "t_fichas.fechabaja", 10, true),
      simple("Causa Baja", "t_causabaja.descripcion", "t_causabaja.descripcion", 15),
      simple("F. Último Parto", "t_fichas.FechaUltimoParto", "t_fichas.FechaUltimoParto", 10, true),
      crotal("Crotal", "Crotal", f),
      simple("Crotal Antiguo", "CrotalAnt", "t_fichas.NumeroCrotal", 4),
      cg("Cod. Genealógico (Padre)", "codgenp", p, 10),
      simple("Nº Identificación  (Padre)", "t_padres.numeroidentificacion", "t_padres.numeroidentificacion", 14),
      simple("Puntuaciones (Padre)", "t_padres.puntuatemp", "t_padres.puntuatemp", 10),
      ng("Nº/Guarismo (Padre)", "NGuarismoPadre", p),
      simple("Nombre  (Padre)", "t_padres.nombre", "t_padres.nombre", 20),
      simple("Reseña  (Padre)", "t_padres.resena", "t_padres.resena", 20),
      simple("Destino  (Padre)", "t_destinos_p.descripcion", "t_destinos_p.descripcion", 15),
      simple("Fecha Baja  (Padre)", "fbajapadre", "t_padres.fechabaja", 10, true),
      simple("Causa Baja  (Padre)", "t_causabaja_p.descripcion", "t_causabaja_p.descripcion", 10),
      crotal("Crotal  (Padre)", "crotalp", p),
      cg("Cod. Genealógico (Madre)", "codgenm", m, 10),
      simple("Nº Identificación  (Madre)", "t_madres.numeroidentificacion", "t_madres.numeroidentificacion", 14),
      simple("Puntuaciones (Madre)", "t_madres.puntuatemp", "t_madres.puntuatemp", 10),
      ng("Nº/Guarismo (Madre)", "NGuarismoMadre", m),
      simple("Nombre  (Madre)", "t_madres.nombre", "t_madres.nombre", 20),
      simple("Reseña  (Madre)", "t_madres.resena", "t_madres.resena", 20),
      simple("Destino  (Madre)", "t_destinos_m.descripcion", "t_destinos_m.descripcion", 15),
      simple("Fecha Baja  (Madre)", "fbajamadre", "t_madres.fechabaja", 10, true),
      simple("Causa Baja  (Madre)", "t_causabaja_m.descripcion", "t_causabaja_m.descripcion", 15),
      simple("F. Último Parto  (Madre)", "t_madres.fechaultimoparto", "t_madres.fechaultimoparto", 10, true),
      crotal("Crotal  (Madre)", "crotalm", m),
      simple("Raza", "t_razas.descripcion", "t_razas.descripcion", 10),
      simple("Nombre (Abuelo Materno)", "t_abuelomaterno.nombre", "T_abuelomaterno.nombre", 20),
      ng("Nº/Guarismo (Abuelo Materno)", "NGuarismoAbueloMaterno", QStringLiteral("t_abuelomaterno")),
      simple("Nombre (Abuela Materna)", "t_abuelamaterna.nombre", "T_abuelamaterna.nombre", 20),
      ng("Nº/Guarismo (Abuela Materna)", "NGuarismoAbuelaMaterna", QStringLiteral("t_abuelamaterna")),
      simple("Nombre (Abuelo Paterno)", "t_abuelopaterno.nombre", "T_abuelopaterno.nombre", 20),
      ng("Nº/Guarismo (Abuelo Paterno)", "NGuarismoAbueloPaterno", QStringLiteral("t_abuelopaterno")),
      simple("Nombre (Abuela Paterna)", "t_abuelapaterna.nombre", "T_abuelapaterna.nombre", 20),
      ng("Nº/Guarismo (Abuela Paterna)", "NGuarismoAbuelaPaterna", QStringLiteral("t_abuelapaterna")),
      {QStringLiteral("Apartado (Característica)"), QStringLiteral("DescripcionTA"),
       QStringLiteral(R"(iif(ta.descripcion is null, "",ta.descripcion))"),
       {QStringLiteral("ifnull(ta.descripcion, '')")}, 34, true},
      {QStringLiteral("SubApartado (Característica)"), QStringLiteral("DescripcionTS"),
       QStringLiteral(R"(iif(TS.descripcionhembra = "" or TS.descripcionhembra is null, iif(TS.descripcion is null, "", TS.descripcion),TS.descripcionhembra))"),
       {QStringLiteral("(case when ifnull(TS.descripcionhembra, '') = '' then ifnull(TS.descripcion, '') "
                       "else TS.descripcionhembra end)")},
       34, true},
      {QStringLiteral("Tipo Característica"), QStringLiteral("DescripcionTC"),
       QStringLiteral(R"(iif(TTC.descripcionh = "" or TTC.descripcionh is null, iif(TTC.descripcion is null,"",TTC.descripcion),TTC.descripcionh))"),
       {QStringLiteral("(case when ifnull(TTC.descripcionh, '') = '' then ifnull(TTC.descripcion, '') "
                       "else TTC.descripcionh end)")},
       34, true},
  };
  return c;
}

const QString kPrefijo = QStringLiteral(" order by ");

}  // namespace

const QVector<CampoDatosGen>& CatalogoCampos() {
  static const QVector<CampoDatosGen> c = construye();
  return c;
}

const CampoDatosGen* buscaCampo(const QString& nombre) {
  const auto& c = CatalogoCampos();
  for (const auto& e : c)
    if (e.nombre == nombre) return &e;
  // Older spellings still found in stored definitions.
  if (nombre == QStringLiteral("Destino (Padre)")) return buscaCampo(QStringLiteral("Destino  (Padre)"));
  if (nombre == QStringLiteral("Cod. Genelógico (Madre)")) return buscaCampo(QStringLiteral("Cod. Genealógico (Madre)"));
  return nullptr;
}

QString DameCampoSQL(const QString& nombre, bool* caracteristica) {
  const CampoDatosGen* e = buscaCampo(nombre);
  if (caracteristica) *caracteristica = e && e->caracteristica;
  if (!e) {
    dlg::dialogos().mensaje({g::tituloAplicacion,
                             QStringLiteral("Ha seleccionado un campo que el programa no esperaba, lo estamos solucionando."),
                             dlg::Botones::Aceptar, dlg::Icono::Informacion});
    return {};
  }
  return e->campo;
}

QString DameExpresionOrden(const QString& nombre, bool ochoDigitos) {
  const CampoDatosGen* e = buscaCampo(nombre.trimmed());
  if (!e) return {};
  if (ochoDigitos && e == &CatalogoCampos()[4]) return kOchoDigitos;
  return e->orden;
}

double DameTamanoCampo(const QString& nombre, int tamanoLetra) {
  const CampoDatosGen* e = buscaCampo(nombre);
  const double ancho = tamanoLetra == 7 ? 0.15 : 0.21;
  return ancho * (e ? e->caracteres : 10) * 567;
}

QString expresionOchoDigitos() { return kOchoDigitos; }

QString clausulaOrden(const QStringList& nombres, bool descendente, bool ochoDigitos) {
  QStringList items;
  const QString dir = descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
  for (const QString& n : nombres) {
    const QString e = DameExpresionOrden(n, ochoDigitos);
    if (!e.isEmpty()) items << e + dir;
  }
  if (ochoDigitos) items << kOchoDigitos;
  if (items.isEmpty()) return {};
  return kPrefijo + items.join(QLatin1Char(','));
}

OrdenLeido leeOrden(const QString& clausula) {
  OrdenLeido r;
  if (clausula.trimmed().isEmpty()) return r;
  const QString rechazo = QStringLiteral("El orden guardado del informe no es válido y no se aplicará.");
  if (!clausula.startsWith(kPrefijo, Qt::CaseInsensitive)) {
    r.error = rechazo;
    return r;
  }
  const auto& cat = CatalogoCampos();
  int pos = kPrefijo.size();
  while (true) {
    // The longest catalogue expression standing here.
    int mejor = -2, largo = 0;
    for (int i = 0; i < cat.size(); ++i) {
      const QString& e = cat[i].orden;
      if (e.size() > largo && QStringView(clausula).mid(pos).startsWith(e, Qt::CaseInsensitive)) {
        mejor = i;
        largo = e.size();
      }
    }
    if (kOchoDigitos.size() > largo && QStringView(clausula).mid(pos).startsWith(kOchoDigitos, Qt::CaseInsensitive)) {
      mejor = -1;
      largo = kOchoDigitos.size();
    }
    if (mejor == -2) {
      r.error = rechazo;
      r.claves.clear();
      return r;
    }
    pos += largo;
    ClaveOrden k{mejor, false};
    const QStringView resto = QStringView(clausula).mid(pos);
    if (resto.startsWith(QLatin1String(" DESC"), Qt::CaseInsensitive)) {
      k.descendente = true;
      pos += 5;
    } else if (resto.startsWith(QLatin1String(" ASC"), Qt::CaseInsensitive)) {
      pos += 4;
    } else if (mejor != -1) {
      r.error = rechazo;
      r.claves.clear();
      return r;
    }
    r.claves << k;
    if (pos == clausula.size()) return r;
    if (clausula[pos] != QLatin1Char(',')) {
      r.error = rechazo;
      r.claves.clear();
      return r;
    }
    ++pos;
  }
}

QVector<TerminoOrden> OrdenLeido::terminos() const {
  QVector<TerminoOrden> r;
  for (const ClaveOrden& k : claves) {
    const QStringList ks =
        k.campo < 0 ? QStringList{crotalSql(QStringLiteral("t_fichas"), 8)} : CatalogoCampos()[k.campo].claves;
    for (int i = 0; i < ks.size(); ++i) r.append({ks[i], i == ks.size() - 1 && k.descendente});
  }
  return r;
}

QString OrdenLeido::sql() const {
  QStringList partes;
  for (const TerminoOrden& t : terminos())
    partes << t.expresion + (t.descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
  return partes.join(QStringLiteral(", "));
}

}  // namespace genealogy::datosgen
