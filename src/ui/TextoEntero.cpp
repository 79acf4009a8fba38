/*
 * Counts and cuts text by what Qt takes as one character on screen, not by UTF-16 units. Finales
 * lists where each character ends, and both counting and cutting work from that list, so a cut
 * falls on a character's end. A one-line box gets a Validador that corrects its text in place; a
 * multi-line box, which takes no validator, is trimmed after each change.
 */
#include "ui/TextoEntero.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

namespace ui {

namespace {

// Positions (in UTF-16 units) where each character ends.
QList<int> Finales(const QString& t) {
  QList<int> r;
  // An "e" with a combining accent followed by "a" gives 2 and 3: two characters in three units.
  // Past the end toNextBoundary gives -1, so an empty text gives an empty list.
  QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, t);
  while (f.toNextBoundary() > 0) r << f.position();
  return r;
}

bool EsControl(QChar c, bool variasLineas) {
  if (c.category() != QChar::Other_Control) return false;
  return !(variasLineas && (c == u'\n' || c == u'\t' || c == u'\r'));
}

class Validador : public QValidator {
 public:
  Validador(int maximo, QObject* padre) : QValidator(padre), maximo_(maximo) {}
  void ponMaximo(int maximo) { maximo_ = maximo; }
  // Nothing is refused: the text and the cursor are corrected through the references and the
  // answer is Acceptable whatever came in.
  State validate(QString& texto, int& pos) const override {
    // control characters out, a tab or a line break one blank, the cursor
    // kept after the same text
    QString limpio;
    limpio.reserve(texto.size());
    int cursor = pos;
    for (int i = 0; i < texto.size(); ++i) {
      const QChar c = texto[i];
      // Of a CR LF pair only the CR becomes a blank; the LF is dropped, and a cursor beyond it
      // goes back one.
      if (c == u'\n' && i > 0 && texto[i - 1] == u'\r') {
        if (i < pos) --cursor;
      } else if (c == u'\t' || c == u'\n' || c == u'\r') {
        limpio += QLatin1Char(' ');
      } else if (EsControl(c, false)) {
        if (i < pos) --cursor;
      } else {
        limpio += c;
      }
    }
    if (maximo_ > 0) {
      // too long: what was just put in before the cursor is cut, as a
      // maximum length does
      const QList<int> fin = Finales(limpio);
      const int sobra = fin.size() - maximo_;
      if (sobra > 0) {
        // With a maximum of 5, "XY" put after "ab" in "abcde" gives "abXYcde", cursor 4: sobra is
        // 2, k is 3 and inicio is fin[1] = 2, so "XY" goes and the cursor returns to 2. With the
        // cursor at no character's end, or too few characters before it, the end of the text is
        // cut instead.
        const int k = fin.indexOf(cursor);  // the character ending at the cursor
        if (k - sobra >= -1 && k >= 0) {
          const int inicio = k - sobra >= 0 ? fin[k - sobra] : 0;
          limpio.remove(inicio, cursor - inicio);
          cursor = inicio;
        } else {
          limpio = limpio.left(fin[maximo_ - 1]);
          cursor = std::min<int>(cursor, limpio.size());
        }
      }
    }
    texto = limpio;
    pos = cursor;
    return Acceptable;
  }

 private:
  int maximo_;
};

}  // namespace

int Caracteres(const QString& texto) { return Finales(texto).size(); }

QString PrimerosCaracteres(const QString& texto, int maximo) {
  if (maximo <= 0) return texto;
  const QList<int> fin = Finales(texto);
  return fin.size() <= maximo ? texto : texto.left(fin[maximo - 1]);
}

QString SinControles(const QString& texto, bool variasLineas) {
  QString r;
  r.reserve(texto.size());
  for (const QChar c : texto)
    if (!EsControl(c, variasLineas)) r += c;
  return r;
}

void LimitaTexto(QLineEdit* caja, int maximo) {
  caja->setMaxLength(32767);
  // A box limited before keeps its Validador, which only gets the new maximum.
  if (auto* v = dynamic_cast<Validador*>(const_cast<QValidator*>(caja->validator()))) {
    v->ponMaximo(maximo);
    if (Caracteres(caja->text()) > maximo && maximo > 0) caja->setText(PrimerosCaracteres(caja->text(), maximo));
  } else {
    caja->setValidator(new Validador(maximo, caja));
  }
  caja->setProperty("maximoCaracteres", maximo);
}

int MaximoTexto(const QLineEdit* caja) { return caja->property("maximoCaracteres").toInt(); }

void LimitaTexto(QPlainTextEdit* caja, int maximo) {
  if (maximo <= 0) return;
  QObject::connect(caja, &QPlainTextEdit::textChanged, caja, [caja, maximo] {
    const QString t = caja->toPlainText();
    const QString corto = PrimerosCaracteres(t, maximo);
    if (corto.size() == t.size()) return;
    // setPlainText emits textChanged again; that inner call finds the text short enough and
    // returns.
    caja->setPlainText(corto);
    caja->moveCursor(QTextCursor::End);
  });
}

}  // namespace ui
