/*
 * Counts animals by sex and destino into the work table T_InfRegistro and lays that table out as a
 * report. consultas describes the counts, rellena turns each description into one INSERT ...
 * SELECT, and the order of the list becomes the order of the printed rows. The table is what links
 * filling and showing, so it has to be filled before DocumentoInfRegistro reads it. The report
 * form fills it for the current herd, unless the options dialog has already filled it from a birth
 * filter and says so through filasHechas.
 */
#include "reports/Composicion.h"

#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace reports {

namespace {

const QString kMachos = QStringLiteral("Total Machos Vivos : ");
const QString kHembras = QStringLiteral("Total Hembras Vivas : ");
const QString kTotal = QStringLiteral("Total ejemplares : ");
const QString kSinDestino = QStringLiteral("Ejemplares sin destino: ");

// One INSERT of rellena. An empty titulo has to come with a having, because having is what adds
// the GROUP BY that makes T_DESTINOS.Descripcion a title for each row. extra goes into the WHERE
// instead, so it drops animals before they are counted.
struct Consulta {
  const char* grupo;
  QString titulo;   // "" the destino's description
  QString sexo;     // "" any sex
  QString extra;    // further condition
  QString having;   // grouped by description when not empty
  bool total;       // counts every animal (COUNT(*))
};

// The eleven counts in the composition's order.
QVector<Consulta> consultas(bool totalConSexo) {
  // Four males with destino Lidia and one Semental give the MACHOS rows 0 without destino, Lidia
  // 4, Semental 1 and total 5. Semental, and Ganadería for the females, has a query of its own so
  // that its row comes after the alphabetical rest.
  const QString sinDestino = QStringLiteral("(T_FICHAS.A_Destinos = 1 OR T_DESTINOS.Descripcion IS NULL)");
  const QString m = QStringLiteral("M"), h = QStringLiteral("H");
  return {
      {"RESUMEN", kMachos, m, {}, {}, true},
      {"RESUMEN", kHembras, h, {}, {}, true},
      {"RESUMEN", kTotal, {}, totalConSexo ? QStringLiteral("T_FICHAS.Sexo IN ('M', 'H')") : QString(), {}, true},
      {"MACHOS", kSinDestino, m, sinDestino, {}, false},
      {"MACHOS", {}, m, {},
       QStringLiteral("T_DESTINOS.Descripcion <> 'Semental' AND T_DESTINOS.Descripcion <> 'No definido' "
                      "AND T_DESTINOS.Descripcion IS NOT NULL"),
       false},
      {"MACHOS", {}, m, {}, QStringLiteral("T_DESTINOS.Descripcion = 'Semental'"), false},
      {"MACHOS", kMachos, m, {}, {}, true},
      {"HEMBRAS", kSinDestino, h, sinDestino, {}, false},
      {"HEMBRAS", {}, h, {},
       QStringLiteral("T_DESTINOS.Descripcion <> 'Ganadería' AND T_DESTINOS.Descripcion <> 'No definido' "
                      "AND T_DESTINOS.Descripcion IS NOT NULL"),
       false},
      {"HEMBRAS", {}, h, {}, QStringLiteral("T_DESTINOS.Descripcion = 'Ganadería'"), false},
      {"HEMBRAS", kHembras, h, {}, {}, true},
  };
}

// Rebuilds the table with the counts in the order given, put in place in
// one transaction. vivo and ambito: conditions over T_FICHAS with their values.
void rellena(db::Database& bd, const QVector<Consulta>& lista, const QString& vivo, const QString& ambito,
             const db::Params& paramsAmbito) {
  const QStringList columnas = {QStringLiteral("Grupo"), QStringLiteral("Titulo"), QStringLiteral("Cantidad")};
  // The inserts go to the table name handed to the callback, so the name must not be written into
  // the SQL here.
  db::rehaceTablaTrabajo(bd, QStringLiteral("T_InfRegistro"), columnas, [&](const QString& destino) {
    for (const Consulta& c : lista) {
      // The values are bound by position: grupo, titulo if given, sexo if given, then those of
      // ambito. Whoever adds a placeholder to the SQL must append its value at the same point of
      // this sequence; vivo and extra carry no placeholders.
      db::Params p{QString::fromLatin1(c.grupo)};
      QString sql = QStringLiteral("INSERT INTO %1 (Grupo, Titulo, Cantidad) SELECT ?, ").arg(destino);
      if (c.titulo.isEmpty()) {
        sql += QStringLiteral("T_DESTINOS.Descripcion");
      } else {
        sql += QStringLiteral("?");
        p << c.titulo;
      }
      // COUNT(*) counts every row that passes the WHERE, while COUNT over the column leaves out
      // the animals whose A_Destinos is null.
      sql += c.total ? QStringLiteral(", COUNT(*)") : QStringLiteral(", COUNT(T_FICHAS.A_Destinos)");
      sql += QStringLiteral(" FROM T_FICHAS LEFT JOIN T_DESTINOS ON T_FICHAS.A_Destinos = T_DESTINOS.A_Destinos "
                            "WHERE ") +
             vivo;
      if (!c.sexo.isEmpty()) {
        sql += QStringLiteral(" AND T_FICHAS.Sexo = ?");
        p << c.sexo;
      }
      if (!c.extra.isEmpty()) sql += QStringLiteral(" AND ") + c.extra;
      sql += QStringLiteral(" AND ") + ambito;
      p += paramsAmbito;
      // Without GROUP BY the SELECT yields exactly one row, even for a count of 0. With it there
      // is one row per description that passes the HAVING, and none when no animal has such a
      // destino.
      if (!c.having.isEmpty())
        sql += QStringLiteral(" GROUP BY T_DESTINOS.Descripcion HAVING ") + c.having +
               QStringLiteral(" ORDER BY T_DESTINOS.Descripcion");
      bd.execute(sql, p);
    }
  }, QStringLiteral("CREATE TABLE T_InfRegistro (Grupo TEXT(10), Titulo TEXT(30), Cantidad NUMBER)"));
}

}  // namespace

void RellenaInfRegistro(db::Database& bd, qint32 idGanaderia) {
  rellena(bd, consultas(true), QStringLiteral("T_FICHAS.FechaBaja IS NULL"),
          QStringLiteral("T_FICHAS.A_Ganaderias = ?"), {idGanaderia});
}

void RellenaInfRegistroFiltrado(db::Database& bd, const FiltroNacimiento& f) {
  QVector<Consulta> todas = consultas(false);
  // The first three entries of consultas are the RESUMEN ones; moving them behind the other eight
  // changes the printed order, since the rows are read back as inserted.
  const QVector<Consulta> orden = todas.mid(3) + todas.mid(0, 3);
  db::Params p;
  // CondicionNacimiento gets p empty and rellena then receives it as the values of ambito, so
  // nothing else may be added to p in between.
  const QString ambito = CondicionNacimiento(f, p);
  rellena(bd, orden, QStringLiteral("(T_FICHAS.CausaBaja = '' OR T_FICHAS.CausaBaja IS NULL)"), ambito, p);
}

informe::Documento DocumentoInfRegistro(db::Database& bd, qint32 idGanaderia) {
  using informe::mm;
  informe::Documento d(QStringLiteral("Composición de la Ganadería"));
  const QString nombre = bd.scalar(QStringLiteral("SELECT Nombre FROM T_GANADERIAS WHERE A_Ganaderias = ?"),
                                   {idGanaderia})
                             .toString();
  const QString sigla = bd.scalar(QStringLiteral("SELECT Sigla FROM T_GANADERIAS WHERE A_Ganaderias = ?"),
                                  {idGanaderia})
                            .toString();
  const QString divhie = archivos::carpetaPrograma() + QStringLiteral("/DivHie");
  // The heading puts both texts between two squares of 25 mm, kept free even when there is no
  // sigla and so no pictures. It then moves y down 29 mm, the square plus a gap of 4 mm, to where
  // the content starts.
  informe::Redactor r(d, [&](informe::Redactor& c) {
    const double lado = mm(25);
    if (!sigla.isEmpty()) {
      c.imagen(QRectF(c.izquierda(), c.y, lado, lado), divhie, sigla + QStringLiteral("_h.bmp"));
      c.imagen(QRectF(c.derecha() - lado, c.y, lado, lado), divhie, sigla + QStringLiteral("_c.bmp"));
    }
    c.texto(QRectF(c.izquierda() + lado, c.y + mm(3), c.anchoUtil() - 2 * lado, mm(8)),
            QStringLiteral("Composición de la Ganadería"), informe::Fuente().tam(16).bold(),
            Qt::AlignHCenter | Qt::AlignTop);
    c.texto(QRectF(c.izquierda() + lado, c.y + mm(13), c.anchoUtil() - 2 * lado, mm(7)), nombre,
            informe::Fuente().tam(13), Qt::AlignHCenter | Qt::AlignTop);
    c.y += lado + mm(4);
  });
  // Ordering by rowid keeps the insertion order, which is the order of the list. If the table does
  // not exist yet, the report gets an empty snapshot instead of a database error.
  const db::Snapshot filas =
      bd.existeTabla(QStringLiteral("T_InfRegistro"))
          ? bd.snapshot(QStringLiteral("SELECT Grupo, Titulo, Cantidad FROM T_InfRegistro ORDER BY rowid"))
          : db::Snapshot();
  informe::OpcionesTabla o;
  informe::Grupo g;
  g.campo = QStringLiteral("Grupo");
  // The total text is left empty because the last row of each group is already its total, inserted
  // by consultas.
  g.textoTotal.clear();
  g.columnaExcel = QStringLiteral("Grupo");
  o.grupos = {g};
  o.cuerpo = informe::Fuente().tam(11);
  const QVector<informe::Columna> columnas = {
      {QStringLiteral("Concepto"), r.anchoUtil() - mm(30), Qt::AlignLeft, QStringLiteral("Titulo")},
      {QStringLiteral("Cantidad"), mm(30), Qt::AlignRight, QStringLiteral("Cantidad")}};
  informe::tabla(r, filas, columnas, o);
  r.termina();
  return d;
}

}  // namespace reports

frmInfRegistro::frmInfRegistro(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInfRegistro"));
  setAttribute(Qt::WA_DeleteOnClose);
  soloImprimir();  // saved by its own button, which asks before replacing
  auto* cmdGuardarPDF = new QPushButton(QStringLiteral("&Guardar en PDF"), this);
  cmdGuardarPDF->setObjectName(QStringLiteral("cmdGuardarPDF"));
  barra()->addWidget(cmdGuardarPDF);
  connect(cmdGuardarPDF, &QPushButton::clicked, this, [this] { cmdGuardarPDF_Click(); });
  setWindowTitle(g::tituloAplicacion);
  // The flag and the herd are read when the outer lambda runs, not in the constructor, because the
  // options dialog sets filasHechas only after creating the form. The inner lambda works on copies
  // and does not touch the form.
  preparaAlMostrar([this] {
    const bool hechas = filasHechas;
    const qint32 ganaderia = g::idGanaderia;
    return [hechas, ganaderia] {
      db::Database& bd = core::bd();
      if (!hechas) reports::RellenaInfRegistro(bd, ganaderia);
      return reports::DocumentoInfRegistro(bd, ganaderia);
    };
  });
}

QString frmInfRegistro::cmdGuardarPDF_Click() {
  // Without a finished document nothing is saved and the result is an empty string.
  const informe::Documento* d = documentoTerminado();
  return d ? reports::GuardaPdfConfirmando(*d) : QString();
}

frmInfRegistroOpciones::frmInfRegistroOpciones(QWidget* padre)
    : reports::DialogoNacimiento("frmInfRegistroOpciones", padre) {}

void frmInfRegistroOpciones::cmdAceptar_Click() {
  const auto f = leeFiltro();
  if (!f) return;
  try {
    reports::RellenaInfRegistroFiltrado(core::bd(), *f);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  QWidget* w = forms::crea(QStringLiteral("frmInfRegistro"));
  if (!w) return forms::noDisponible(QStringLiteral("Contadero"));
  // Must be set before the form is shown; otherwise the form would rebuild the table for the
  // current herd and replace the filtered rows.
  w->setProperty("filasHechas", true);
  forms::muestraModal(w);
}
