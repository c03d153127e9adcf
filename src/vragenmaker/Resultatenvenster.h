#pragma once

#include "Miniaturen.h"
#include "results/Overzicht.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QPainter;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace Vragenmaker {

// Fruit asked against answer chosen, drawn: "gevraagd" down the left and "gekozen" across the
// top, each fruit's own thumbnail and name on both axes, each cell coloured by its count, green
// on the diagonal (right) and red elsewhere. Hovering a cell tells its count in words.
class Verwarringsrooster : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Cel = 44;
    static constexpr int Letter = 13; // the names' height in pixels on screen

    // Where the parts of a grid lie, for cells `cel` wide and names `letter` pixels high.
    struct Opmaak
    {
        int cel = Cel;
        int letter = Letter;
        int kop = 0; // the band of an axis's caption
        int naam = 0; // the band of the fruits' names: the longest name
        int n = 0; // fruits on each axis
        // The top left corner of the first cell.
        QPoint cellen() const { return {kop + cel + naam, kop + cel + naam}; }
        QSize maat() const { return QSize(cellen().x() + n * cel + 1, cellen().y() + n * cel + 1); }
    };
    static Opmaak opmaak(const QStringList &fruit, int cel, int letter);

    explicit Verwarringsrooster(Miniaturen *miniaturen, QWidget *ouder = nullptr);
    void zet(Resultaten::Rooster rooster, QHash<QString, QString> plaatjes);
    const Resultaten::Rooster &rooster() const { return m_rooster; }

    // Where the cell of fruit `gevraagd` taken for `gekozen` lies; an empty rect when either is
    // not on the grid.
    QRect cel(const QString &gevraagd, const QString &gekozen) const;
    // Where an axis's caption is written (Qt::Vertical: "gevraagd"), or with `fruit` that fruit's
    // name on that axis; an empty rect for a fruit not on the grid.
    QRect opschrift(Qt::Orientation as, const QString &fruit = {}) const;
    // What a cell says when the pointer rests on it; empty outside the cells.
    QString uitleg(QPoint punt) const;

    // The grid drawn by `schilder` with its top left corner at `hoek`, laid out by `opmaak`.
    static void teken(QPainter &schilder, QPoint hoek, const Opmaak &opmaak,
                      const Resultaten::Rooster &rooster,
                      const std::function<QPixmap(const QString &, int)> &plaatje);
    static QColor kleur(const Resultaten::Rooster &rooster, int gevraagd, int gekozen);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QPixmap plaatje(const QString &fruit, int maat);
    QPoint verschoven() const; // how far scrolled: the top left corner of what is seen

    Miniaturen *m_miniaturen;
    Resultaten::Rooster m_rooster;
    QHash<QString, QString> m_plaatjes;
    Opmaak m_opmaak;
};

// The last answers of a fruit as a row of marks: green for right, red for wrong or too late.
QPixmap trendBeeld(const QString &trend);
constexpr int TrendStap = 14; // one mark's width

// The teacher's view of the children's results in one folder: per child, the confused fruits,
// the class at a glance; export, deleting and merging two spellings of a name.
class Resultatenvenster : public QWidget
{
    Q_OBJECT
public:
    explicit Resultatenvenster(const QString &map, QWidget *ouder = nullptr);

    QComboBox *cmbKind = nullptr;
    QDateEdit *datVan = nullptr;
    QDateEdit *datTot = nullptr;
    QLabel *lblGaten = nullptr;
    QTabWidget *tabs = nullptr;
    QLabel *lblReeksen = nullptr;
    QTableWidget *tblFruit = nullptr;
    Verwarringsrooster *rooster = nullptr;
    QTableWidget *tblKlas = nullptr;
    QLabel *lblVerward = nullptr;
    QPushButton *btnCsv = nullptr;
    QPushButton *btnPdf = nullptr;
    QPushButton *btnWisKind = nullptr;
    QDateEdit *datWis = nullptr;
    QPushButton *btnWisVoor = nullptr;
    QPushButton *btnSamenvoegen = nullptr;

    const Resultaten::Overzicht &overzicht() const { return m_overzicht; }

    // The chosen child's page for the parents' evening, drawn within `pagina`; what the PDF
    // holds, also for a picture of it.
    void tekenBlad(QPainter &schilder, QRect pagina);

private:
    void leesIn();
    void vulKinderen(const QString &kiezen);
    void toon();
    void kiesTab();
    Resultaten::Periode periode() const;
    QString kind() const;
    void exporteerCsv();
    void exporteerPdf();
    void wisKind();
    void wisVoor();
    void voegSamen();
    void meldFout(const QString &tekst);

    QString m_map;
    Resultaten::Overzicht m_overzicht;
    Miniaturen m_miniaturen;
};

} // namespace Vragenmaker
