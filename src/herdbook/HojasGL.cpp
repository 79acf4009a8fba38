#include "herdbook/Hojas.h"

#include <QFont>

#include "animals/ResenasEjemplar.h"
#include "core/Mensajes.h"
#include "core/Utilidades.h"

namespace herdbook {

using informe::mm;

namespace {

informe::Fuente letra(double puntos, bool negrita = false) {
  informe::Fuente f;
  f.puntos = puntos;
  f.negrita = negrita;
  return f;
}

// A text; `formulario` marks it as part of the printed form (left out on
// pre-printed paper), not as a value filled in.
void texto(informe::Pagina& p, const QRectF& r, const QString& t, const informe::Fuente& f,
           int alineacion = Qt::AlignLeft | Qt::AlignVCenter, bool formulario = false) {
  informe::Elemento e;
  e.tipo = informe::Elemento::Tipo::Texto;
  e.rect = r;
  e.texto = t;
  e.fuente = f;
  e.alineacion = alineacion;
  e.plantilla = formulario;
  p.elementos << e;
}

// A caption of the form.
void rotulo(informe::Pagina& p, const QRectF& r, const QString& t, const informe::Fuente& f,
            int alineacion = Qt::AlignLeft | Qt::AlignVCenter) {
  texto(p, r, t, f, alineacion, true);
}

void caja(informe::Pagina& p, const QRectF& r, double grosor = 10, const QColor& fondo = {}) {
  informe::Elemento e;
  e.tipo = informe::Elemento::Tipo::Caja;
  e.rect = r;
  e.grosor = grosor;
  e.fondo = fondo;
  e.plantilla = true;
  p.elementos << e;
}

// Heading: the document's code and name across the top, framed.
void encabezado(informe::Pagina& p, double ancho, const QString& codigo, const QString& titulo) {
  const QRectF r(mm(10), mm(8), ancho - mm(20), mm(14));
  caja(p, r, 20, QColor(235, 235, 235));
  rotulo(p, QRectF(r.left() + mm(3), r.top(), mm(30), r.height()), codigo, letra(14, true));
  rotulo(p, QRectF(r.left() + mm(30), r.top(), r.width() - mm(33), r.height()), titulo, letra(12, true),
        Qt::AlignHCenter | Qt::AlignVCenter);
}

// A labelled field: the label small above, the value in a box below.
void campo(informe::Pagina& p, double x, double y, double ancho, const QString& etiqueta, const QString& valor) {
  rotulo(p, QRectF(x, y, ancho, mm(3.5)), etiqueta, letra(6.5), Qt::AlignLeft | Qt::AlignBottom);
  caja(p, QRectF(x, y + mm(3.5), ancho, mm(6)));
  texto(p, QRectF(x + mm(1), y + mm(3.5), ancho - mm(2), mm(6)), valor, letra(9, true));
}

// Day, month and year in three labelled boxes.
void cajasFecha(informe::Pagina& p, double x, double y, const QString& dia, const QString& mes,
                const QString& anio) {
  campo(p, x, y, mm(10), QStringLiteral("Día"), dia);
  campo(p, x + mm(11), y, mm(30), QStringLiteral("Mes"), mes);
  campo(p, x + mm(42), y, mm(14), QStringLiteral("Año"), anio);
}

// A row of one-character boxes.
void filaCajas(informe::Pagina& p, double x, double y, double anchoCaja, double alto, const QStringList& cajas,
               const informe::Fuente& f) {
  for (int i = 0; i < cajas.size(); ++i) {
    const QRectF r(x + i * anchoCaja, y, anchoCaja, alto);
    caja(p, r, 6);
    texto(p, r, cajas[i], f, Qt::AlignCenter);
  }
}

// The grid of a sheet: a heading row and `filas` lines of equal height.
// Gives the y below the grid.
double rejilla(informe::Pagina& p, double x, double y, double altoLinea, const QVector<ColumnaHoja>& columnas,
               const QVector<QStringList>& filas, double puntos = 7) {
  double cx = x;
  const double altoTitulo = mm(7);
  for (const ColumnaHoja& c : columnas) {
    caja(p, QRectF(cx, y, c.ancho, altoTitulo), 10, QColor(225, 225, 225));
    informe::Elemento e;
    e.rect = QRectF(cx + mm(0.5), y, c.ancho - mm(1), altoTitulo);
    e.texto = c.titulo;
    e.fuente = letra(6, true);
    e.alineacion = Qt::AlignCenter;
    e.ajustar = true;
    e.plantilla = true;
    p.elementos << e;
    cx += c.ancho;
  }
  y += altoTitulo;
  const informe::Fuente f = letra(puntos);
  for (const QStringList& fila : filas) {
    cx = x;
    for (int i = 0; i < columnas.size(); ++i) {
      const ColumnaHoja& c = columnas[i];
      const QString valor = i < fila.size() ? fila[i] : QString();
      if (c.cajas > 0) {
        QStringList cajas = valor.split(QLatin1Char('\t'));
        while (cajas.size() < c.cajas) cajas << QString();
        filaCajas(p, cx, y, c.ancho / c.cajas, altoLinea, cajas.mid(0, c.cajas), f);
      } else {
        caja(p, QRectF(cx, y, c.ancho, altoLinea), 6);
        texto(p, QRectF(cx + mm(0.7), y, c.ancho - mm(1.4), altoLinea), valor, f,
              c.alineacion | Qt::AlignVCenter);
      }
      cx += c.ancho;
    }
    y += altoLinea;
  }
  return y;
}

// The place and date of issue, and the signature box.
void firma(informe::Pagina& p, double x, double y, double ancho, const QString& etiqueta, const QString& lugar,
           const QDate& fecha, int digitosAnio, const QString& quien) {
  campo(p, x, y, mm(60), etiqueta, lugar);
  cajasFecha(p, x + mm(62), y, Dia(fecha), Mes(fecha), Anio(fecha, digitosAnio));
  caja(p, QRectF(x + ancho - mm(70), y, mm(70), mm(22)));
  rotulo(p, QRectF(x + ancho - mm(69), y, mm(68), mm(4)), QStringLiteral("Firma"), letra(6.5));
  texto(p, QRectF(x + ancho - mm(69), y + mm(16), mm(68), mm(5)), quien, letra(8), Qt::AlignHCenter | Qt::AlignVCenter);
}

// Lines cut into pages of porHoja, the last padded with blank ones.
QVector<QVector<QStringList>> enPaginas(QVector<QStringList> lineas, int porHoja) {
  const int paginas = PaginasDe(lineas.size(), porHoja);
  while (lineas.size() < paginas * porHoja) lineas << QStringList();
  QVector<QVector<QStringList>> r;
  for (int i = 0; i < paginas; ++i) r << lineas.mid(i * porHoja, porHoja);
  return r;
}

// The lines of a page numbered from base + 1 in their first cell.
QVector<QStringList> numera(QVector<QStringList> hoja, int base) {
  for (int i = 0; i < hoja.size(); ++i) {
    if (hoja[i].isEmpty()) hoja[i] << QString();
    hoja[i][0] = QString::number(base + i + 1);
  }
  return hoja;
}

// "Hoja n de m" at the foot of the page.
void pie(informe::Pagina& p, double ancho, int n, int total) {
  texto(p, QRectF(mm(10), mm(285), ancho - mm(20), mm(5)), QStringLiteral("Hoja %1 de %2").arg(n + 1).arg(total),
        letra(7), Qt::AlignRight | Qt::AlignVCenter);
}

QString v(const QVector<QVariant>& fila, const db::Columnas& c, const char* campo) {
  const int i = c.indice(QString::fromLatin1(campo));
  return i < 0 ? QString() : core::TextoDeValor(fila[i]);
}

}  // namespace

int PaginasDe(int lineas, int porHoja) { return porHoja <= 0 ? 1 : std::max(1, (lineas + porHoja - 1) / porHoja); }

informe::Documento crGL2(const DatosDocumento& d, const DatosGanaderia& gan, const db::Snapshot& lineas) {
  const Perfil& pf = perfil(Variante::Union, Documento::GL2);
  informe::Documento doc(QStringLiteral("GL-2a Declaración de nacimientos"));
  const double ancho = doc.tamano().width();
  const QVector<ColumnaHoja> columnas = {
      {QStringLiteral("Nº"), mm(6), 0, Qt::AlignRight},
      {QStringLiteral("Número de identificación"), mm(56), 14},
      {QStringLiteral("Sexo"), mm(7), 0, Qt::AlignHCenter},
      {QStringLiteral("Nombre"), mm(31)},
      {QStringLiteral("Día nac."), mm(8), 0, Qt::AlignHCenter},
      {QStringLiteral("Reseña"), mm(22)},
      {QStringLiteral("Madre: sigla, gmo., número"), mm(20)},
      {QStringLiteral("Nombre de la madre"), mm(20)},
      {QStringLiteral("Padre: sigla, gmo., número"), mm(20)},
  };
  QVector<QStringList> filas;
  const db::Columnas& c = lineas.columnas();
  for (const QVector<QVariant>& f : lineas.filas()) {
    const bool conAnimal = !v(f, c, "Sexo").isEmpty() || !v(f, c, "A_Fichas").isEmpty();
    const QDate nac = db::aFecha(f[c.indice(QStringLiteral("FechaNacimiento"))]);
    QStringList fila;
    fila << QString() << CajasIdentificacion(v(f, c, "NumeroIdentificacion")).join(QLatin1Char('\t'))
         << v(f, c, "Sexo") << v(f, c, "Nombre") << (nac.isValid() ? QString::number(nac.day()) : QString())
         << (conAnimal ? animals::DameResenaAbreviada(v(f, c, "Resena")) : QString())
         << QStringList{v(f, c, "SiglaM"), v(f, c, "GUARISMOM"), v(f, c, "NumeroM")}.join(QLatin1Char(' ')).trimmed()
         << v(f, c, "NombreM")
         << QStringList{v(f, c, "SiglaP"), v(f, c, "GUARISMOP"), v(f, c, "NumeroP")}.join(QLatin1Char(' ')).trimmed();
    filas << fila;
  }
  const auto paginas = enPaginas(filas, pf.lineas);
  for (int n = 0; n < paginas.size(); ++n) {
    informe::Pagina& p = doc.nueva();
    encabezado(p, ancho, QStringLiteral("GL-2a"), QStringLiteral("DECLARACIÓN DE NACIMIENTOS"));
    const double x = mm(10);
    double y = mm(25);
    campo(p, x, y, mm(70), QStringLiteral("Ganadería"), gan.existe ? gan.nombre : QString());
    campo(p, x + mm(72), y, mm(14), QStringLiteral("Sigla"), gan.existe ? gan.sigla : QString());
    campo(p, x + mm(88), y, mm(60), QStringLiteral("Declarante"), gan.existe ? gan.representante : QString());
    campo(p, x + mm(150), y, mm(40), QStringLiteral("En calidad de"),
          gan.existe ? TextoCapacidad(gan.tipoRepresentante, pf.capacidad) : QString());
    y += mm(11);
    campo(p, x, y, mm(70), QStringLiteral("Finca"), d.NombreFinca);
    campo(p, x + mm(72), y, mm(55), QStringLiteral("Municipio"), d.MunicipioFinca);
    campo(p, x + mm(129), y, mm(61), QStringLiteral("Provincia"), d.ProvinciaFinca);
    y += mm(11);
    campo(p, x, y, mm(40), QStringLiteral("Nacimientos del mes"), core::DameNombreMes(d.mes));
    campo(p, x + mm(42), y, mm(16), QStringLiteral("Año"), d.ano ? QString::number(d.ano) : QString());
    y = rejilla(p, x, y + mm(12), mm(4.4), columnas, numera(paginas[n], n * pf.lineas));
    firma(p, x, y + mm(3), ancho - mm(20), QStringLiteral("Expedido en"), d.Sitio, d.FechaExpedicion,
          pf.digitosAnio, gan.existe ? gan.representante : QString());
    pie(p, ancho, n, paginas.size());
  }
  return doc;
}

informe::Documento crGL3(const DatosDocumento& d, const db::Snapshot& lineas, int animales) {
  const Perfil& pf = perfil(Variante::Union, Documento::GL3);
  informe::Documento doc(QStringLiteral("GL-3 Registro definitivo"));
  const double ancho = doc.tamano().width();
  const QVector<ColumnaHoja> columnas = {
      {QStringLiteral("Nº"), mm(8), 0, Qt::AlignRight},  {QStringLiteral("Sigla"), mm(16), 0, Qt::AlignHCenter},
      {QStringLiteral("Gmo."), mm(12), 0, Qt::AlignHCenter}, {QStringLiteral("Sexo"), mm(12), 0, Qt::AlignHCenter},
      {QStringLiteral("Número"), mm(18), 0, Qt::AlignHCenter}, {QStringLiteral("Nombre"), mm(60)},
      {QStringLiteral("Fecha de nacimiento"), mm(30), 0, Qt::AlignHCenter},
      {QStringLiteral("Observaciones"), mm(34)},
  };
  QVector<QStringList> filas;
  const db::Columnas& c = lineas.columnas();
  for (const QVector<QVariant>& f : lineas.filas())
    filas << QStringList{QString(),          v(f, c, "sigla"),  v(f, c, "GUARISMO"),       v(f, c, "Sexo"),
                         v(f, c, "numero"), v(f, c, "Nombre"), v(f, c, "FechaNacimiento"), QString()};
  const auto paginas = enPaginas(filas, pf.lineas);
  for (int n = 0; n < paginas.size(); ++n) {
    informe::Pagina& p = doc.nueva();
    encabezado(p, ancho, QStringLiteral("GL-3"), QStringLiteral("REGISTRO DEFINITIVO"));
    const double x = mm(10);
    double y = mm(25);
    campo(p, x, y, mm(70), QStringLiteral("Declarante"), d.ganadero);
    campo(p, x + mm(72), y, mm(35), QStringLiteral("En calidad de"), d.Propietario);
    campo(p, x + mm(109), y, mm(81), QStringLiteral("Ganadería"), d.ganaderia);
    y += mm(11);
    campo(p, x, y, mm(14), QStringLiteral("Sigla"), d.sigla);
    campo(p, x + mm(16), y, mm(40), QStringLiteral("Nº de animales declarados"), QString::number(animales));
    y = rejilla(p, x, y + mm(13), mm(4.5), columnas, numera(paginas[n], n * pf.lineas), 8);
    firma(p, x, y + mm(3), ancho - mm(20), QStringLiteral("Ciudad"), d.ciudad, d.fecha, pf.digitosAnio, d.ganadero);
    pie(p, ancho, n, paginas.size());
  }
  return doc;
}

}  // namespace herdbook
