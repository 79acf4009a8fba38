/*
 * Builds two group boxes of search fields and order options, each tied to one list, and turns
 * their clicks into list moves or new queries. A search goes from button to busca to BuscaEnLista,
 * which moves the current row; an order option goes through ordena, which queries the list again
 * for the apartado current at that moment. teclaEnter joins the keyboard to the same path by
 * clicking the button that belongs to the focused box.
 */
#include "animals/BuscadorCatalogo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "animals/CatalogoCaracteristicas.h"
#include "lookup/Lista.h"
#include "lookup/Ventana.h"
#include "ui/Constructores.h"

namespace animals {

void BuscaEnLista(lookup::Lista* lista, const QString& campo, const QString& texto) {
  if (lista->cuenta() == 0) return;
  // The list goes to its first row beforehand, so a search that finds neither an equal nor a
  // greater value ends there.
  lista->irA(0);
  int mayor = -1;
  for (int f = 0; f < lista->cuenta(); ++f) {
    const QVariant v = lista->valorEn(f, campo);
    if (v.isNull()) continue;
    const int c = db::comparaTexto(v.toString(), texto);
    if (c == 0) return lista->irA(f);
    // The first greater row is remembered but the scan goes on, since an equal value may come
    // later when the list is ordered by another field. With codes 001, 003 and 005, looking for
    // 004 ends on row 2, and looking for 009 ends on row 0.
    if (c > 0 && mayor < 0) mayor = f;
  }
  if (mayor >= 0) lista->irA(mayor);
}

BuscadorCatalogo::BuscadorCatalogo(QWidget* v, lookup::Lista* subapartados, lookup::Lista* tipos,
                                   std::function<qint64()> apartado)
    : QObject(v), subs_(subapartados), tipos_(tipos), apartado_(std::move(apartado)) {
  // Builds one group box and wires it. The two QLineEdit pointers are taken by reference, so the
  // calls below fill the members that teclaEnter later compares with the focused widget.
  const auto marco = [&](lookup::Lista* lista, bool esTipo, QLineEdit*& codigo, const char* nCodigo,
                         const char* nBotonCodigo, QLineEdit*& texto, const char* nTexto, const QString& rotulo,
                         const char* nBotonTexto, const char* nOpCodigo, const char* nOpTexto,
                         const QString& opTexto) {
    auto* g = new QGroupBox(v);
    auto* rej = new QGridLayout(g);
    auto* porCodigo = ui::Opcion(nOpCodigo, QStringLiteral("Codigo"), v, true);
    auto* porTexto = ui::Opcion(nOpTexto, opTexto, v, false);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(new QLabel(QStringLiteral("Orden:"), g));
    opciones->addWidget(porCodigo);
    opciones->addWidget(porTexto);
    opciones->addStretch();
    // Adding this layout to the grid makes the group box the parent of both radio buttons. Qt's
    // automatic exclusivity works among siblings, so choosing an order for one list leaves the
    // other list's choice alone.
    rej->addLayout(opciones, 0, 0, 1, 3);
    codigo = ui::Caja(nCodigo, 3, g);
    texto = ui::Caja(nTexto, 0, g);
    auto* bCodigo = ui::Boton(nBotonCodigo, QStringLiteral("..."), g);
    auto* bTexto = ui::Boton(nBotonTexto, QStringLiteral("..."), g);
    for (QPushButton* b : {bCodigo, bTexto}) b->setMinimumWidth(40);
    rej->addWidget(new QLabel(QString::fromUtf8("Buscar Código:"), g), 1, 0);
    rej->addWidget(codigo, 1, 1);
    rej->addWidget(bCodigo, 1, 2);
    rej->addWidget(new QLabel(rotulo, g), 2, 0);
    rej->addWidget(texto, 2, 1);
    rej->addWidget(bTexto, 2, 2);
    const QString campoCodigo = esTipo ? QStringLiteral("CodCaracteristica") : QStringLiteral("CodCalificacion");
    QLineEdit* c = codigo;
    QLineEdit* t = texto;
    // The handlers outlive this lambda's parameters, hence the capture by value.
    connect(bCodigo, &QPushButton::clicked, this, [=, this] { busca(c, lista, campoCodigo); });
    connect(bTexto, &QPushButton::clicked, this, [=, this] { busca(t, lista, QStringLiteral("Descripcion")); });
    // The signal is clicked and not toggled, because toggled would also fire for the option that
    // is being switched off and query the list twice.
    connect(porCodigo, &QRadioButton::clicked, this, [=, this] { ordena(lista, esTipo, false); });
    connect(porTexto, &QRadioButton::clicked, this, [=, this] { ordena(lista, esTipo, true); });
    return g;
  };
  marcoSub_ = marco(subs_, false, txtCodigoS_, "txtCodigoS", "btnCodigoS", txtSubapartado_, "txtSubapartado",
                    QStringLiteral("Buscar Subapartado:"), "btnBuscarSubapartado", "O_CodigoS", "O_Subapartado",
                    QStringLiteral("Subapartado"));
  marcoTipos_ = marco(tipos_, true, txtCodigoTC_, "txtCodigoTC", "btnBuscarCodigoC", txtCaracteristica_,
                      "txtCaracteristica", QStringLiteral("Buscar Caract:"), "btnBuscarCaract", "O_Codigo",
                      "O_Caracteristica", QString::fromUtf8("Característica"));
}

void BuscadorCatalogo::busca(QLineEdit* caja, lookup::Lista* lista, const QString& campo) {
  BuscaEnLista(lista, campo, caja->text());
  caja->clear();
}

void BuscadorCatalogo::ordena(lookup::Lista* lista, bool esTipo, bool porDescripcion) {
  lookup::Intenta([&] {
    // Both queries have a single placeholder, the apartado's key, which is asked for at each click
    // and not kept.
    lista->consulta(esTipo ? SqlTipos(porDescripcion) : SqlSubapartados(porDescripcion), {apartado_()});
  });
}

bool BuscadorCatalogo::teclaEnter(QWidget* foco) {
  const QHash<QWidget*, const char*> botones{{txtCodigoS_, "btnCodigoS"},
                                             {txtSubapartado_, "btnBuscarSubapartado"},
                                             {txtCodigoTC_, "btnBuscarCodigoC"},
                                             {txtCaracteristica_, "btnBuscarCaract"}};
  const auto it = botones.constFind(foco);
  // False tells the caller that Enter was pressed outside these boxes and is still to be handled.
  if (it == botones.constEnd()) return false;
  auto* ventana = qobject_cast<QWidget*>(parent());
  if (auto* b = ventana->findChild<QPushButton*>(QString::fromLatin1(*it))) b->click();
  return true;
}

}  // namespace animals
