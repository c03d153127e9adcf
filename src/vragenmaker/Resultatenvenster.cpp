/*
 * Shows a teacher the saved results of one child or the whole class over a chosen period, and
 * exports, erases or merges them. Reading runs from leesIn, which loads the folder and sets the
 * dates, through vulKinderen, which fills the chooser, to toon, which rebuilds the tables and the
 * grid of mix-ups from m_overzicht. A change of child or date goes straight to toon without
 * reading again; erasing and merging go back to leesIn. The grid's layout and drawing take their
 * measures as arguments, so the window and the PDF page share them.
 */
#include "Resultatenvenster.h"

#include "Dialogen.h"

#include <QCollator>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace Vragenmaker {

namespace {

const QColor Groen(0, 160, 0);
const QColor Rood(210, 0, 0);

// A negative share means there is none to show and gives a dash, which keeps it apart from a real
// 0%. Other shares are rounded to whole percents: 2 right out of 3 is 0.667 and gives 67%.
QString procent(double aandeel)
{
    return aandeel < 0 ? QStringLiteral("–") : QStringLiteral("%1%").arg(qRound(aandeel * 100));
}

// A table cell that sorts by its number, not by its text.
class Getal : public QTableWidgetItem
{
public:
    // The number goes into the user role and the text is only for show, so 9% sorts before 10%,
    // which as text would be the other way round. A share below zero, shown as a dash, sorts
    // before 0%.
    Getal(const QString &tekst, double waarde) : QTableWidgetItem(tekst)
    {
        setData(Qt::UserRole, waarde);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem &ander) const override
    {
        // A cell without a number in its user role counts as 0 here, so a column sorts properly
        // only if its cells are all of this type.
        return data(Qt::UserRole).toDouble() < ander.data(Qt::UserRole).toDouble();
    }
};

// A child's name that sorts as a teacher reads a class list: by the alphabet, whatever the case.
class Naam : public QTableWidgetItem
{
public:
    explicit Naam(const QString &tekst) : QTableWidgetItem(tekst)
    {
        setFlags(flags() & ~Qt::ItemIsEditable);
    }
    bool operator<(const QTableWidgetItem &ander) const override
    {
        // Made once and shared by later comparisons, since one sort makes many. Comparing the
        // plain strings would go by character code and put Zoë before anna.
        static const QCollator volgorde = [] {
            QCollator c {QLocale(QLocale::Dutch)};
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        return volgorde.compare(text(), ander.text()) < 0;
    }
};

QTableWidgetItem *tekst(const QString &t)
{
    auto *item = new QTableWidgetItem(t);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Starts without rows and belongs to ouder. Editing is switched off for the table as a whole,
// which is why Getal need not drop its own editable flag.
QTableWidget *tabel(const QStringList &koppen, const char *naam, QWidget *ouder)
{
    auto *t = new QTableWidget(0, int(koppen.size()), ouder);
    t->setObjectName(QLatin1String(naam));
    t->setHorizontalHeaderLabels(koppen);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return t;
}

} // namespace

namespace {

// The last ten as marks in a row, each `stap` wide, from `hoek`.
void tekenTrend(QPainter &schilder, QPointF hoek, qreal stap, const QString &trend)
{
    schilder.save();
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(Qt::NoPen);
    // A seventh of the step stays free on either side, so neighbouring marks don't touch: a step
    // of 14 gives circles of 10 with 4 between them.
    const qreal rand = stap / 7;
    // Callers reserve room for ten marks, so a longer string is cut there. Any letter but G is
    // drawn in red.
    for (int i = 0; i < trend.size() && i < 10; ++i) {
        schilder.setBrush(trend[i] == QLatin1Char('G') ? Groen : Rood);
        schilder.drawEllipse(QRectF(hoek.x() + i * stap + rand, hoek.y() + rand, stap - 2 * rand,
                                    stap - 2 * rand));
    }
    schilder.restore();
}

} // namespace

// Ten marks wide however short the trend is, so the rows of the table line up and missing marks
// stay blank. The fill has to come first, because a new pixmap holds undefined pixels.
QPixmap trendBeeld(const QString &trend)
{
    QPixmap beeld(TrendStap * 10, TrendStap);
    beeld.fill(Qt::transparent);
    QPainter schilder(&beeld);
    tekenTrend(schilder, {}, TrendStap, trend);
    return beeld;
}

// The thumbnails stay the caller's. The grid keeps the bare pointer and uses it whenever it
// paints, so they must live as long as the grid can be shown.
Verwarringsrooster::Verwarringsrooster(Miniaturen *miniaturen, QWidget *ouder)
    : QWidget(ouder), m_miniaturen(miniaturen)
{
    setObjectName(QStringLiteral("rooster"));
    setAccessibleName(QStringLiteral("wat met wat verwisseld werd"));
}

// Other names can change both the number of cells and the width of the edges, so the layout is
// measured anew before anything is drawn with it. The widget then takes its own new size, because
// its scroll area leaves the size of its child alone; without that, the scroll bars would keep the
// range of the previous grid.
void Verwarringsrooster::zet(Resultaten::Rooster rooster, QHash<QString, QString> plaatjes)
{
    m_rooster = std::move(rooster);
    m_plaatjes = std::move(plaatjes);
    m_opmaak = opmaak(m_rooster.fruit, Cel, Letter);
    updateGeometry();
    resize(sizeHint());
    update();
}

namespace {

// Sized in pixels and not in points, so that the text keeps its proportion to the cells, which are
// in pixels too, whatever the resolution of the screen or page.
QFont naamLetter(int letter)
{
    QFont f;
    f.setPixelSize(letter);
    return f;
}

QFont kopLetter(int letter)
{
    QFont f;
    f.setPixelSize(letter + 2);
    f.setBold(true);
    return f;
}

} // namespace

// Measures what lies around the cells: kop is the strip for an axis caption, naam the longest name
// plus one letter height of air. Neither depends on cel, so tekenBlad can first call this with a
// cell of 0 to learn how much room the edges take, and choose the cell size after that. Without
// names, naam is just the letter height.
Verwarringsrooster::Opmaak Verwarringsrooster::opmaak(const QStringList &fruit, int cel, int letter)
{
    Opmaak o;
    o.cel = cel;
    o.letter = letter;
    o.n = int(fruit.size());
    o.kop = QFontMetrics(kopLetter(letter)).height() + letter / 2;
    const QFontMetrics maat(naamLetter(letter));
    int langste = 0;
    for (const QString &f : fruit)
        langste = std::max(langste, maat.horizontalAdvance(f));
    o.naam = langste + letter;
    return o;
}

QSize Verwarringsrooster::sizeHint() const
{
    return m_opmaak.maat();
}

// The asked fruit gives the row and the chosen one the column, in coordinates of the unscrolled
// grid. With cells of 40, row 2 and column 0 lie 80 below the first cell and 0 to its right. A
// name that isn't in the grid gives an empty rectangle.
QRect Verwarringsrooster::cel(const QString &gevraagd, const QString &gekozen) const
{
    const int rij = int(m_rooster.fruit.indexOf(gevraagd));
    const int kolom = int(m_rooster.fruit.indexOf(gekozen));
    if (rij < 0 || kolom < 0)
        return {};
    const int c = m_opmaak.cel;
    return QRect(m_opmaak.cellen() + QPoint(kolom * c, rij * c), QSize(c, c));
}

// An empty name asks for the caption strip of the whole axis, a fruit for the strip with its name.
// Qt::Horizontal means the columns. The rectangles repeat the order in which teken works inward,
// caption, thumbnail, name, cells, so a change there must be made here as well.
QRect Verwarringsrooster::opschrift(Qt::Orientation as, const QString &fruit) const
{
    const Opmaak &o = m_opmaak;
    const QPoint begin = o.cellen();
    const bool kolom = as == Qt::Horizontal;
    if (fruit.isEmpty()) {
        return kolom ? QRect(begin.x(), 0, o.n * o.cel, o.kop)
                     : QRect(0, begin.y(), o.kop, o.n * o.cel);
    }
    const int i = int(m_rooster.fruit.indexOf(fruit));
    if (i < 0)
        return {};
    return kolom ? QRect(begin.x() + i * o.cel, o.kop + o.cel, o.cel, o.naam)
                 : QRect(o.kop + o.cel, begin.y() + i * o.cel, o.naam, o.cel);
}

// Takes a point in widget coordinates and gives the text for what is seen there, or an empty
// string where there is nothing to tell.
QString Verwarringsrooster::uitleg(QPoint punt) const
{
    // The edges that stay in view name the rows and columns, whatever lies beneath them.
    const QPoint zicht = verschoven();
    const QPoint cellen = m_opmaak.cellen();
    // Moves a point on an edge that stays in view back to where that edge lies unscrolled. With
    // edges of 120 and a view scrolled 200 to the right, x = 230 falls on the row names and
    // becomes 30; x = 350 falls on the cells and is left alone.
    if (punt.x() >= zicht.x() && punt.x() < zicht.x() + cellen.x())
        punt.rx() -= zicht.x();
    if (punt.y() >= zicht.y() && punt.y() < zicht.y() + cellen.y())
        punt.ry() -= zicht.y();
    const QPoint p = punt - cellen;
    const int c = m_opmaak.cel;
    // Floor division: left of and above the cells are the axes.
    const int kolom = p.x() < 0 ? -1 : p.x() / c;
    // Division alone rounds towards zero and would make -5 / 40 row 0, so positions before the
    // first cell are caught beforehand and become -1.
    const int rij = p.y() < 0 ? -1 : p.y() / c;
    const int n = m_opmaak.n;
    if (punt.x() < 0 || punt.y() < 0 || rij >= n || kolom >= n)
        return {};
    if (rij < 0 && kolom >= 0)
        return QStringLiteral("gekozen: %1").arg(m_rooster.fruit[kolom]);
    if (kolom < 0 && rij >= 0)
        return QStringLiteral("gevraagd: %1").arg(m_rooster.fruit[rij]);
    // Both below zero is the corner between the two axes, which belongs to no fruit.
    if (rij < 0 || kolom < 0)
        return {};
    const int telling = m_rooster.telling(rij, kolom);
    const QString keer
            = telling == 1 ? QStringLiteral("1 keer") : QStringLiteral("%1 keer").arg(telling);
    if (rij == kolom)
        return QStringLiteral("%1 goed herkend: %2").arg(m_rooster.fruit[rij], keer);
    return QStringLiteral("%1 → %2: %3").arg(m_rooster.fruit[rij], m_rooster.fruit[kolom], keer);
}

// The screen and the page take their cell colours from here. Mistakes are coloured relative to
// rooster.grootste, so the same count can look different in another child's grid or another
// period.
QColor Verwarringsrooster::kleur(const Resultaten::Rooster &rooster, int gevraagd, int gekozen)
{
    const int telling = rooster.telling(gevraagd, gekozen);
    // Tested before the diagonal, so a fruit that was not once recognised stays white and doesn't
    // turn green.
    if (telling == 0)
        return Qt::white;
    if (gevraagd == gekozen)
        return QColor(220, 245, 220);
    // The more often, the deeper the red; once is already plain to see.
    const double diepte = 0.25 + 0.75 * telling / std::max(1, rooster.grootste);
    // With grootste 4, a count of 1 has depth 0.25 + 0.75 / 4 = 0.4375, which leaves 143 for green
    // and blue, and a count of 4 has depth 1, which is full red. A count above grootste would push
    // these channels below zero, so grootste must be at least as large as the counts off the
    // diagonal.
    return QColor(255, int(255 - 255 * diepte), int(255 - 255 * diepte));
}

// Reads no state of a widget, so it can draw on any painter, with hoek as the top left of the
// whole, edges included. The pictures come through plaatje, called with a fruit and a size, which
// lets the window and the page look them up in their own way. The layout must have been made by
// opmaak for the same fruit, or names may not fit their strips.
void Verwarringsrooster::teken(QPainter &schilder, QPoint hoek, const Opmaak &o,
                               const Resultaten::Rooster &rooster,
                               const std::function<QPixmap(const QString &, int)> &plaatje)
{
    const int n = int(rooster.fruit.size());
    const int cel = o.cel;
    const QPoint begin = hoek + o.cellen();
    // The air around a thumbnail, at least one pixel: a cell of 40 gives 2, and so a picture of
    // 36.
    const int rand = std::max(1, cel / 16);
    const QColor inkt(60, 60, 60);

    // The axes' captions: across the top, and turned to read upward down the left.
    schilder.setPen(inkt);
    schilder.setFont(kopLetter(o.letter));
    // At the start of each axis, where the reading begins and where it stays in view.
    schilder.drawText(QRect(begin.x(), hoek.y(), n * cel, o.kop), Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("gekozen"));
    schilder.save();
    // The origin moves to the middle of the left strip before the turn, so the rectangle can be
    // centred on it. After the turn x runs upward, which makes the right-hand alignment put the
    // caption at the top, beside the first row.
    schilder.translate(hoek.x() + o.kop / 2, begin.y() + n * cel / 2);
    schilder.rotate(-90);
    schilder.drawText(QRect(-n * cel / 2, -o.kop / 2, n * cel, o.kop),
                      Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("gevraagd"));
    schilder.restore();

    // Each fruit's thumbnail on the outside, its name against the cells: a row's name read
    // across, a column's turned upward from the top of its column.
    schilder.setFont(naamLetter(o.letter));
    for (int i = 0; i < n; ++i) {
        const QPixmap beeld = plaatje(rooster.fruit[i], cel - 2 * rand);
        schilder.drawPixmap(begin.x() + i * cel + rand, hoek.y() + o.kop + rand, beeld);
        schilder.drawPixmap(hoek.x() + o.kop + rand, begin.y() + i * cel + rand, beeld);
        schilder.drawText(
                QRect(hoek.x() + o.kop + cel, begin.y() + i * cel, o.naam - o.letter / 2, cel),
                Qt::AlignRight | Qt::AlignVCenter, rooster.fruit[i]);
        schilder.save();
        // From the middle of the column and half a letter above the cells, x runs upward after the
        // turn. Left alignment therefore makes the names start at the cells, whatever their
        // length.
        schilder.translate(begin.x() + i * cel + cel / 2, begin.y() - o.letter / 2);
        schilder.rotate(-90);
        schilder.drawText(QRect(0, -cel / 2, o.naam - o.letter / 2, cel),
                          Qt::AlignLeft | Qt::AlignVCenter, rooster.fruit[i]);
        schilder.restore();
    }

    // Counts take two fifths of the cell, or the letter height if that is more, but then no more
    // than half the cell. With letters of 12, a cell of 40 gives 16; a cell of 24 would give 9 and
    // gets 12; a cell of 20 gets 10.
    QFont getal = schilder.font();
    // Small cells on paper still get counts as large as the names.
    getal.setPixelSize(std::max(cel * 2 / 5, std::min(cel / 2, o.letter)));
    getal.setBold(true);
    schilder.setFont(getal);
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            const QRect vak(begin + QPoint(b * cel, a * cel), QSize(cel, cel));
            schilder.fillRect(vak, kleur(rooster, a, b));
            schilder.setPen(QColor(200, 200, 200));
            schilder.drawRect(vak);
            // A zero is left out, so that the eye finds the cells where something happened.
            if (const int telling = rooster.telling(a, b)) {
                schilder.setPen(a == b ? Groen.darker() : Qt::black);
                schilder.drawText(vak, Qt::AlignCenter, QString::number(telling));
            }
        }
    }
}

QPixmap Verwarringsrooster::plaatje(const QString &fruit, int maat)
{
    return m_miniaturen->van(m_plaatjes.value(fruit), maat);
}

QPoint Verwarringsrooster::verschoven() const
{
    // Scrolled within its scroll area, the part above and left of the cells stays in view.
    const QRect zicht = visibleRegion().boundingRect();
    // A widget that isn't visible has an empty region, whose corner says nothing about scrolling,
    // so it counts as not scrolled.
    return zicht.isEmpty() ? QPoint() : zicht.topLeft();
}

void Verwarringsrooster::paintEvent(QPaintEvent *)
{
    QPainter schilder(this);
    const auto beeld = [this](const QString &fruit, int maat) {
        return plaatje(fruit, maat);
    };
    schilder.fillRect(rect(), palette().base());
    // The grid is drawn in full at its own place first. What follows only covers parts of it, and
    // isn't needed when nothing is scrolled.
    teken(schilder, {}, m_opmaak, m_rooster, beeld);
    const QPoint zicht = verschoven();
    if (zicht.isNull())
        return;
    // The names of the rows, then of the columns, drawn again at the edges of what is seen,
    // over the cells that scrolled beneath them; the corner between them empty.
    const QPoint cellen = m_opmaak.cellen();
    const QRect links(zicht.x(), 0, cellen.x(), height());
    const QRect boven(zicht.x() + cellen.x(), zicht.y(), width(), cellen.y());
    // The left strip moves along sideways only and the top one downward only, so row names still
    // scroll with their rows and column names with their columns. Scrolled 200 to the right and 50
    // down, the grid is drawn again from (200, 0) and from (0, 50), clipped to one strip each
    // time.
    for (const auto &[strook, hoek] :
         {std::pair {links, QPoint(zicht.x(), 0)}, std::pair {boven, QPoint(0, zicht.y())}}) {
        schilder.save();
        // The clip keeps the second drawing from spilling over the cells, and the fill wipes the
        // cells that had scrolled beneath the names.
        schilder.setClipRect(strook);
        schilder.fillRect(strook, palette().base());
        teken(schilder, hoek, m_opmaak, m_rooster, beeld);
        schilder.restore();
    }
    // Has to follow the strips: the left one runs the full height of the widget, so column
    // thumbnails or row names may have landed in this corner.
    schilder.fillRect(QRect(zicht, QSize(cellen.x(), cellen.y())), palette().base());
    if (zicht.x() > 0 || zicht.y() > 0) {
        schilder.setPen(QColor(200, 200, 200));
        schilder.drawLine(zicht.x() + cellen.x(), zicht.y() + cellen.y(), width(),
                          zicht.y() + cellen.y());
        schilder.drawLine(zicht.x() + cellen.x(), zicht.y() + cellen.y(), zicht.x() + cellen.x(),
                          height());
    }
}

// The tip depends on the place under the mouse, so one fixed tooltip for the widget wouldn't do.
// An empty text hides a tip still standing from a neighbouring cell. Other events go on to
// QWidget.
bool Verwarringsrooster::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        const auto *hulp = static_cast<QHelpEvent *>(e);
        const QString tekst = uitleg(hulp->pos());
        if (tekst.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(hulp->globalPos(), tekst, this);
        return true;
    }
    return QWidget::event(e);
}

// Builds and connects the widgets first and reads the results last, because leesIn ends in toon,
// which writes to the tables, labels, buttons and grid. Qt::Window makes this a window of its own
// even when it has a parent.
Resultatenvenster::Resultatenvenster(const QString &map, QWidget *ouder)
    : QWidget(ouder, Qt::Window), m_map(map)
{
    setObjectName(QStringLiteral("Resultaten"));
    setWindowTitle(QStringLiteral("Resultaten"));
    resize(1000, 700);
    auto *kolom = new QVBoxLayout(this);

    auto *keuze = new QHBoxLayout;
    cmbKind = new QComboBox(this);
    cmbKind->setObjectName(QStringLiteral("cmbKind"));
    cmbKind->setMinimumContentsLength(16);
    datVan = new QDateEdit(this);
    datVan->setObjectName(QStringLiteral("datVan"));
    datTot = new QDateEdit(this);
    datTot->setObjectName(QStringLiteral("datTot"));
    for (QDateEdit *d : {datVan, datTot}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("d-M-yyyy"));
    }
    keuze->addWidget(new QLabel(QStringLiteral("Kind:"), this));
    keuze->addWidget(cmbKind);
    keuze->addSpacing(16);
    keuze->addWidget(new QLabel(QStringLiteral("Van:"), this));
    keuze->addWidget(datVan);
    keuze->addWidget(new QLabel(QStringLiteral("tot en met:"), this));
    keuze->addWidget(datTot);
    keuze->addStretch();
    kolom->addLayout(keuze);

    lblGaten = new QLabel(this);
    lblGaten->setObjectName(QStringLiteral("lblGaten"));
    lblGaten->setTextFormat(Qt::PlainText);
    lblGaten->setWordWrap(true);
    kolom->addWidget(lblGaten);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    // The class first: what the view opens on, as the whole class is chosen.
    auto *klas = new QWidget(tabs);
    auto *klasKolom = new QVBoxLayout(klas);
    tblKlas = tabel({QStringLiteral("Naam"), QStringLiteral("Reeksen"),
                     QStringLiteral("Antwoorden"), QStringLiteral("Goed"),
                     QStringLiteral("Goed oefening 1"), QStringLiteral("Goed oefening 2")},
                    "tblKlas", klas);
    lblVerward = new QLabel(klas);
    lblVerward->setObjectName(QStringLiteral("lblVerward"));
    lblVerward->setTextFormat(Qt::PlainText);
    // Only chooses the column to sort by for now. The order takes effect when toon has filled the
    // rows and switches sorting on.
    tblKlas->sortByColumn(0, Qt::AscendingOrder);
    klasKolom->addWidget(tblKlas);
    klasKolom->addWidget(lblVerward);
    tabs->addTab(klas, QStringLiteral("De klas"));
    auto *perKind = new QWidget(tabs);
    auto *perKindKolom = new QVBoxLayout(perKind);
    lblReeksen = new QLabel(perKind);
    lblReeksen->setObjectName(QStringLiteral("lblReeksen"));
    lblReeksen->setTextFormat(Qt::PlainText);
    tblFruit = tabel({QStringLiteral("Fruit"), QStringLiteral("Gevraagd"), QStringLiteral("Goed"),
                      QStringLiteral("Laatste tien")},
                     "tblFruit", perKind);
    // The same 32 pixels that toon asks of the thumbnails, so the icons are shown unscaled. Change
    // the two together.
    tblFruit->setIconSize(QSize(32, 32));
    perKindKolom->addWidget(lblReeksen);
    perKindKolom->addWidget(tblFruit);
    tabs->addTab(perKind, QStringLiteral("Per kind"));

    auto *schuif = new QScrollArea(tabs);
    rooster = new Verwarringsrooster(&m_miniaturen, schuif);
    // The scroll area keeps its default of not resizing its child, so the grid keeps the size it
    // gives itself in zet and scrolls when that is larger than the tab.
    schuif->setWidget(rooster);
    // Scrolling shifts what was drawn; the edges that stay in view must be drawn anew.
    for (QScrollBar *balk : {schuif->horizontalScrollBar(), schuif->verticalScrollBar()})
        connect(balk, &QScrollBar::valueChanged, rooster, qOverload<>(&QWidget::update));
    tabs->addTab(schuif, QStringLiteral("Verwisseld"));

    kolom->addWidget(tabs, 1);

    auto *knoppen = new QHBoxLayout;
    // Adds the button to the row at once, so the order of the calls below is the order on screen.
    const auto knop = [&](const QString &tekst, const char *naam) {
        auto *b = new QPushButton(tekst, this);
        b->setObjectName(QLatin1String(naam));
        knoppen->addWidget(b);
        return b;
    };
    btnCsv = knop(QStringLiteral("Exporteren (CSV)…"), "btnCsv");
    btnPdf = knop(QStringLiteral("Blad voor dit kind (PDF)…"), "btnPdf");
    btnSamenvoegen = knop(QStringLiteral("Naam samenvoegen…"), "btnSamenvoegen");
    btnWisKind = knop(QStringLiteral("Dit kind wissen…"), "btnWisKind");
    knoppen->addStretch();
    // Stands right before its date field, because the caption and the date are read together as
    // one sentence.
    btnWisVoor = knop(QStringLiteral("Alles wissen van vóór"), "btnWisVoor");
    datWis = new QDateEdit(this);
    datWis->setObjectName(QStringLiteral("datWis"));
    datWis->setCalendarPopup(true);
    datWis->setDisplayFormat(QStringLiteral("d-M-yyyy"));
    knoppen->addWidget(datWis);
    kolom->addLayout(knoppen);

    // Slots run in the order in which they were connected, so the tables are filled before kiesTab
    // brings another tab forward.
    connect(cmbKind, &QComboBox::currentIndexChanged, this, &Resultatenvenster::toon);
    connect(cmbKind, &QComboBox::currentIndexChanged, this, &Resultatenvenster::kiesTab);
    connect(datVan, &QDateEdit::dateChanged, this, &Resultatenvenster::toon);
    connect(datTot, &QDateEdit::dateChanged, this, &Resultatenvenster::toon);
    connect(btnCsv, &QPushButton::clicked, this, &Resultatenvenster::exporteerCsv);
    connect(btnPdf, &QPushButton::clicked, this, &Resultatenvenster::exporteerPdf);
    connect(btnWisKind, &QPushButton::clicked, this, &Resultatenvenster::wisKind);
    connect(btnWisVoor, &QPushButton::clicked, this, &Resultatenvenster::wisVoor);
    connect(btnSamenvoegen, &QPushButton::clicked, this, &Resultatenvenster::voegSamen);

    leesIn();
}

// Called at the start and after erasing or merging, so that the window shows what the files hold
// by then. The chosen period goes back to the full span, while the chosen child is kept if it is
// still there.
void Resultatenvenster::leesIn()
{
    QString fout;
    if (!m_overzicht.lees(m_map, &fout))
        lblGaten->setText(fout);
    // Without results there is no first or last day to ask for, so today takes the place of both.
    const bool leeg = m_overzicht.aantal() == 0;
    const QDate eerste = leeg ? QDate::currentDate() : m_overzicht.eersteDag();
    const QDate laatste = leeg ? QDate::currentDate() : m_overzicht.laatsteDag();
    // The whole time the files hold, until the teacher narrows it.
    for (QDateEdit *d : {datVan, datTot}) {
        // The range is set before the dates, because a date field pulls a date outside its range
        // back to the nearest limit. Signals are held back, as otherwise toon would run on a
        // period only half set. The upper limit is today, or the last day with results if that is
        // later.
        const QSignalBlocker stil(d);
        d->setDateRange(eerste, std::max(laatste, QDate::currentDate()));
    }
    {
        const QSignalBlocker stil(datVan);
        datVan->setDate(eerste);
    }
    {
        const QSignalBlocker stil(datTot);
        datTot->setDate(laatste);
    }
    datWis->setDate(QDate::currentDate());
    // The key is read from the old list before vulKinderen clears it, which is how the choice
    // outlives the refill.
    vulKinderen(kind());
}

// Clearing and filling the box would change its index along the way and set off toon and kiesTab
// each time. The signals are therefore held back, and both are called once at the end, also when
// the index turns out the same as before.
void Resultatenvenster::vulKinderen(const QString &kiezen)
{
    const QSignalBlocker stil(cmbKind);
    cmbKind->clear();
    // The class has an empty key, which is what kind() gives back for it and what the rest of the
    // window tests.
    cmbKind->addItem(QStringLiteral("De hele klas"), QString());
    for (const QString &sleutel : m_overzicht.kinderen())
        cmbKind->addItem(m_overzicht.naamVan(sleutel), sleutel);
    // A key that isn't found gives -1, which becomes row 0, the class. That is where the choice
    // lands when a child's results are gone.
    cmbKind->setCurrentIndex(std::max(0, cmbKind->findData(kiezen)));
    toon();
    kiesTab();
}

void Resultatenvenster::kiesTab()
{
    // Never a tab that only says to choose a child: the class for the class, the child's own
    // table once a child is chosen. The grid shows either, so it stays.
    QWidget *klas = tblKlas->parentWidget();
    // A page is found as the parent of its table, so both tables must stay direct children of
    // their tab pages for the comparisons below to work.
    QWidget *perKind = tblFruit->parentWidget();
    const bool eenKind = !kind().isEmpty();
    if (eenKind && tabs->currentWidget() == klas)
        tabs->setCurrentWidget(perKind);
    else if (!eenKind && tabs->currentWidget() == perKind)
        tabs->setCurrentWidget(klas);
}

Resultaten::Periode Resultatenvenster::periode() const
{
    return {datVan->date(), datTot->date()};
}

// Empty for the whole class, and also while the box has no items yet, as during the first leesIn.
QString Resultatenvenster::kind() const
{
    return cmbKind->currentData().toString();
}

// Builds everything anew from m_overzicht for the chosen child and period, so it can be called at
// any time after reading. The tabs out of view are filled as well, which means switching tabs
// needs no work.
void Resultatenvenster::toon()
{
    const Resultaten::Periode p = periode();
    const QString sleutel = kind();
    const bool eenKind = !sleutel.isEmpty();
    btnPdf->setEnabled(eenKind);
    btnWisKind->setEnabled(eenKind);
    // More than two entries means the class, this child and at least one other to merge with.
    btnSamenvoegen->setEnabled(eenKind && cmbKind->count() > 2);

    // Without results the text is left alone, so that an error put there by leesIn stays in view.
    if (m_overzicht.aantal() > 0) {
        QStringList dagen;
        for (QDate dag : m_overzicht.gaten(p))
            dagen << QLocale(QLocale::Dutch).toString(dag, QStringLiteral("d MMMM yyyy"));
        lblGaten->setText(dagen.isEmpty()
                                  ? QString()
                                  : QStringLiteral("Op %1 kon niet alles bewaard worden: daar "
                                                   "kunnen resultaten ontbreken.")
                                            .arg(dagen.join(QStringLiteral(", "))));
    }
    lblGaten->setVisible(!lblGaten->text().isEmpty());

    // Per child.
    tblFruit->setRowCount(0);
    // The old rows are gone by now, along with the labels in their cells, so choosing the class
    // leaves this table empty.
    if (eenKind) {
        const int reeksen = m_overzicht.reeksen(sleutel, p);
        lblReeksen->setText(
                QStringLiteral("%1 heeft %2 %3 gespeeld.")
                        .arg(m_overzicht.naamVan(sleutel))
                        .arg(reeksen)
                        .arg(reeksen == 1 ? QStringLiteral("reeks") : QStringLiteral("reeksen")));
        const std::vector<Resultaten::FruitStand> standen = m_overzicht.perFruit(sleutel, p);
        tblFruit->setRowCount(int(standen.size()));
        for (int i = 0; i < int(standen.size()); ++i) {
            const Resultaten::FruitStand &s = standen[size_t(i)];
            auto *fruit = tekst(s.fruit);
            fruit->setIcon(m_miniaturen.van(s.plaatje, 32));
            tblFruit->setItem(i, 0, fruit);
            tblFruit->setItem(i, 1, new Getal(QString::number(s.gevraagd), s.gevraagd));
            tblFruit->setItem(i, 2, new Getal(procent(s.aandeel()), s.aandeel()));
            // The marks are a picture in a label, which the table owns once it is set as a cell
            // widget. A screen reader can't see them, so the label also carries them in words.
            auto *marks = new QLabel(tblFruit);
            marks->setPixmap(trendBeeld(s.trend));
            // GGF becomes "goed goed fout". Replacement minds the case, so the words put in for G
            // contain nothing that the second step would replace.
            marks->setAccessibleName(QString(s.trend)
                                             .replace(QLatin1Char('G'), QStringLiteral("goed "))
                                             .replace(QLatin1Char('F'), QStringLiteral("fout "))
                                             .trimmed());
            tblFruit->setCellWidget(i, 3, marks);
        }
    } else {
        lblReeksen->setText(QStringLiteral("Kies een kind om te zien welk fruit het kent."));
    }

    // What was taken for what.
    QHash<QString, QString> plaatjes;
    // The empty key of the class asks for the grid of all children together.
    const Resultaten::Rooster r = m_overzicht.rooster(sleutel, p);
    for (const QString &fruit : r.fruit)
        plaatjes.insert(fruit, m_overzicht.plaatje(fruit));
    rooster->zet(r, plaatjes);

    // The class.
    tblKlas->setSortingEnabled(false);
    // Sorting is off while the rows are filled. With it on, a row would move as soon as its cell
    // in the sorted column was set, and the cells that follow would land in another child's row.
    const std::vector<Resultaten::KindStand> klas = m_overzicht.klas(p);
    tblKlas->setRowCount(int(klas.size()));
    for (int i = 0; i < int(klas.size()); ++i) {
        const Resultaten::KindStand &k = klas[size_t(i)];
        tblKlas->setItem(i, 0, new Naam(k.naam));
        tblKlas->setItem(i, 1, new Getal(QString::number(k.reeksen), k.reeksen));
        tblKlas->setItem(i, 2, new Getal(QString::number(k.antwoorden), k.antwoorden));
        tblKlas->setItem(i, 3, new Getal(procent(k.goed), k.goed));
        tblKlas->setItem(i, 4, new Getal(procent(k.goedOefening1), k.goedOefening1));
        tblKlas->setItem(i, 5, new Getal(procent(k.goedOefening2), k.goedOefening2));
    }
    // Switching sorting back on sorts at once by the column and direction in the header, so a
    // column the teacher clicked stays in force after a change of date.
    tblKlas->setSortingEnabled(true);
    QStringList verward;
    // The class's grid is the one on view when no child is chosen.
    const Resultaten::Rooster klasRooster = eenKind ? m_overzicht.rooster({}, p) : r;
    // Always about the class, even with a child chosen, because this line stands beneath the class
    // table.
    for (const Resultaten::Verwarring &v : Resultaten::Overzicht::meestVerward(klasRooster, 5))
        verward << QStringLiteral("%1 → %2 (%3×)").arg(v.gevraagd, v.gekozen).arg(v.aantal);
    lblVerward->setText(verward.isEmpty() ? QStringLiteral("Niets werd verwisseld.")
                                          : QStringLiteral("Het vaakst verwisseld: ")
                                                    + verward.join(QStringLiteral(", ")));
}

void Resultatenvenster::meldFout(const QString &tekst)
{
    meld(this, QMessageBox::Warning, QStringLiteral("Resultaten"), tekst);
}

// Exports what is chosen above, for the child or the class and for the period in view. An empty
// path means no file was chosen.
void Resultatenvenster::exporteerCsv()
{
    const QString naam = kind().isEmpty() ? QStringLiteral("klas") : m_overzicht.naamVan(kind());
    const QString pad = kiesOpslag(this, QStringLiteral("Resultaten exporteren"),
                                   QStringLiteral("resultaten-%1.csv").arg(naam),
                                   QStringLiteral("CSV-bestanden (*.csv)"));
    if (pad.isEmpty())
        return;
    QSaveFile bestand(pad);
    // The chain stops at the first step that fails, and errorString then tells about that step.
    // QSaveFile writes to a temporary file and replaces the chosen one at commit, so a failure
    // leaves an earlier export as it was.
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(m_overzicht.csv(kind(), periode())) < 0
        || !bestand.commit())
        meldFout(QStringLiteral("%1 kon niet geschreven worden: %2")
                         .arg(QDir::toNativeSeparators(pad), bestand.errorString()));
}

// Needs a chosen child; toon keeps the button off for the class.
void Resultatenvenster::exporteerPdf()
{
    const QString sleutel = kind();
    const QString naam = m_overzicht.naamVan(sleutel);
    const QString pad = kiesOpslag(this, QStringLiteral("Blad voor %1").arg(naam),
                                   QStringLiteral("resultaten-%1.pdf").arg(naam),
                                   QStringLiteral("PDF-bestanden (*.pdf)"));
    if (pad.isEmpty())
        return;
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly)) {
        meldFout(QStringLiteral("%1 kon niet geschreven worden: %2")
                         .arg(QDir::toNativeSeparators(pad), bestand.errorString()));
        return;
    }
    {
        // The writer and the painter live in a block of their own because the PDF is only complete
        // once the painter has ended. Both must be gone before commit, or the file would be put in
        // place without its closing part.
        QPdfWriter pdf(&bestand);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Set before the painter starts, as the page is measured in these dots: A4 less the
        // margins is 180 by 267 mm, which is about 1063 by 1577 pixels at 150 dpi.
        pdf.setResolution(150);
        pdf.setTitle(QStringLiteral("Resultaten van %1").arg(naam));
        QPainter schilder(&pdf);
        tekenBlad(schilder, QRect(0, 0, pdf.width(), pdf.height()));
    }
    if (!bestand.commit())
        meldFout(QStringLiteral("%1 kon niet geschreven worden: %2")
                         .arg(QDir::toNativeSeparators(pad), bestand.errorString()));
}

// Fills one page from top to bottom, with y as the height reached so far. The parts must be drawn
// in this order, since the grid at the end gets the room that the table has left.
void Resultatenvenster::tekenBlad(QPainter &schilder, QRect pagina)
{
    const QString sleutel = kind();
    const Resultaten::Periode p = periode();
    // Sizes in millimetres, whatever the device's resolution.
    const qreal mm = schilder.device()->logicalDpiY() / 25.4;
    // At 150 dpi a millimetre is 5.9 pixels, so a letter of 4 mm becomes 24 pixels.
    const auto letter = [&](qreal hoogte, bool vet) {
        QFont f;
        f.setPixelSize(qRound(hoogte * mm));
        f.setBold(vet);
        return f;
    };
    const QColor inkt(40, 40, 40);
    schilder.setPen(inkt);
    int y = pagina.top();
    // Draws one line across the page and moves y past it, plus na millimetres of air. The height
    // is measured for the device being drawn on, so that the next line doesn't run into this one.
    const auto regel = [&](const QString &tekst, qreal hoogte, bool vet, qreal na) {
        schilder.setFont(letter(hoogte, vet));
        const int h = QFontMetrics(schilder.font(), schilder.device()).height();
        schilder.drawText(QRect(pagina.left(), y, pagina.width(), h),
                          Qt::AlignLeft | Qt::AlignVCenter, tekst);
        y += h + qRound(na * mm);
    };
    const QLocale nl(QLocale::Dutch);
    const int reeksen = m_overzicht.reeksen(sleutel, p);
    regel(m_overzicht.naamVan(sleutel), 8, true, 1);
    regel(QStringLiteral("%1 tot en met %2: %3 %4 gespeeld")
                  .arg(nl.toString(p.van, QStringLiteral("d MMMM yyyy")),
                       nl.toString(p.tot, QStringLiteral("d MMMM yyyy")))
                  .arg(reeksen)
                  .arg(reeksen == 1 ? QStringLiteral("reeks") : QStringLiteral("reeksen")),
          4, false, 5);

    // Per fruit, as on screen: picture and name, asked, the share right and the last ten; in
    // two columns when one would take half the page.
    regel(QStringLiteral("Per fruit"), 4.5, true, 1);
    const std::vector<Resultaten::FruitStand> standen = m_overzicht.perFruit(sleutel, p);
    const int hoog = qRound(6.5 * mm);
    const int kolommen = standen.size() > 12 ? 2 : 1;
    // Rounded up, so the first column takes the odd one: 13 fruits make 7 and 6. Without results
    // this is 0 and only the headings are drawn.
    const int perKolom = int(standen.size() + kolommen - 1) / kolommen;
    const int tussen = qRound(8 * mm);
    // One column no wider than its words need, so a row still reads as one.
    const int breed
            = std::min((pagina.width() - (kolommen - 1) * tussen) / kolommen, qRound(110 * mm));
    // A thumbnail is one millimetre lower than its row, which leaves a gap between the pictures of
    // successive rows.
    const int duim = hoog - qRound(mm);
    // Name, count and share take 65% of the width. On A4 in two columns breed is about 508 pixels,
    // and after the picture, these three and the gap some 135 remain, so a mark gets 13.5. The
    // limit of 0.7 of the row height keeps marks within their row when there is more room.
    const int wNaam = breed * 30 / 100, wGevraagd = breed * 20 / 100, wGoed = breed * 15 / 100;
    // Ten marks in what the row has left after the gap before them.
    const qreal stap
            = std::min(qreal(hoog) * 0.7, (breed - duim - wNaam - wGevraagd - wGoed - 2 * mm) / 10);
    for (int k = 0; k < kolommen; ++k) {
        int x = pagina.left() + k * (breed + tussen);
        // Each column starts again from the same y, which itself stays put until both are drawn.
        int rij = y;
        schilder.setFont(letter(3.2, true));
        // Holds rij by reference, so the same helper that draws the headings also draws the rows
        // further down as rij moves on.
        const auto kopje = [&](int links, int w, const QString &t, Qt::Alignment richting) {
            schilder.drawText(QRect(links, rij, w, hoog), richting | Qt::AlignVCenter, t);
        };
        kopje(x + duim + qRound(mm), wNaam, QStringLiteral("Fruit"), Qt::AlignLeft);
        kopje(x + duim + wNaam, wGevraagd, QStringLiteral("Gevraagd"), Qt::AlignRight);
        kopje(x + duim + wNaam + wGevraagd, wGoed, QStringLiteral("Goed"), Qt::AlignRight);
        kopje(x + duim + wNaam + wGevraagd + wGoed + qRound(2 * mm), breed,
              QStringLiteral("Laatste tien"), Qt::AlignLeft);
        rij += hoog;
        schilder.setFont(letter(3.2, false));
        // The slice for this column: with 13 fruits, 0 to 6 and then 7 to 12. The end is cut off
        // at the number of fruits, as the last column may be shorter.
        for (int i = k * perKolom; i < std::min(int(standen.size()), (k + 1) * perKolom); ++i) {
            const Resultaten::FruitStand &s = standen[size_t(i)];
            if (i % 2 == 0)
                schilder.fillRect(QRect(x, rij, breed, hoog), QColor(242, 242, 242));
            schilder.drawPixmap(QRect(x, rij + (hoog - duim) / 2, duim, duim),
                                m_miniaturen.van(s.plaatje, duim));
            kopje(x + duim + qRound(mm), wNaam, s.fruit, Qt::AlignLeft);
            kopje(x + duim + wNaam, wGevraagd, QString::number(s.gevraagd), Qt::AlignRight);
            kopje(x + duim + wNaam + wGevraagd, wGoed, procent(s.aandeel()), Qt::AlignRight);
            tekenTrend(
                    schilder,
                    QPointF(x + duim + wNaam + wGevraagd + wGoed + 2 * mm, rij + (hoog - stap) / 2),
                    stap, s.trend);
            rij += hoog;
        }
    }
    // The first column is at least as long as the second, so its rows plus the one with headings
    // give the height of the whole table.
    y += (perKolom + 1) * hoog + qRound(6 * mm);

    // The child's grid with the names, as large as the rest of the page allows, its cells no
    // larger than a thumb.
    regel(QStringLiteral("Wat met wat verwisseld werd"), 4.5, true, 2);
    const Resultaten::Rooster r = m_overzicht.rooster(sleutel, p);
    const int naamLetter = qRound(3 * mm);
    // Measured with a cell of 0, just to learn how wide the caption and name strips are at this
    // letter size.
    const Verwarringsrooster::Opmaak rand = Verwarringsrooster::opmaak(r.fruit, 0, naamLetter);
    const int n = std::max(1, int(r.fruit.size()) + 1); // the thumbnails take a cell too
    // The smaller of what is left across and down, as the cells are square and both directions
    // have the same edges.
    const int ruimte = std::min(pagina.width() - rand.kop - rand.naam,
                                pagina.bottom() - y - rand.kop - rand.naam);
    // With 8 fruits and 450 pixels of room, 450 / 9 gives cells of 50. The limits of 3 and 12 mm
    // are 18 and 71 pixels at 150 dpi; the lower one also catches a room that came out at zero or
    // less.
    const int cel = std::clamp(ruimte / n, qRound(3 * mm), qRound(12 * mm));
    Verwarringsrooster::teken(schilder, QPoint(pagina.left(), y),
                              Verwarringsrooster::opmaak(r.fruit, cel, naamLetter), r,
                              [this](const QString &fruit, int maat) {
                                  return m_miniaturen.van(m_overzicht.plaatje(fruit), maat);
                              });
}

void Resultatenvenster::wisKind()
{
    const QString naam = m_overzicht.naamVan(kind());
    // The answer is the index of the button, so only 0, "Wissen", goes on. Any other answer leaves
    // the results as they are.
    if (vraag(this, QMessageBox::Warning, QStringLiteral("Resultaten wissen"),
              QStringLiteral("Alle resultaten van %1 wissen? Dit kan niet ongedaan gemaakt "
                             "worden.")
                      .arg(naam),
              {QStringLiteral("Wissen"), QStringLiteral("Annuleren")})
        != 0)
        return;
    QString fout;
    if (!m_overzicht.wisKind(kind(), &fout))
        meldFout(fout);
    // Read again after a failure too, so the window shows what is really left. If the child is
    // gone, the choice falls back to the class.
    leesIn();
}

void Resultatenvenster::wisVoor()
{
    // Read once, so the date in the question is also the date that is used for erasing.
    const QDate dag = datWis->date();
    if (vraag(this, QMessageBox::Warning, QStringLiteral("Resultaten wissen"),
              QStringLiteral("Alle resultaten van vóór %1 wissen, van alle kinderen? Dit kan niet "
                             "ongedaan gemaakt worden.")
                      .arg(QLocale(QLocale::Dutch).toString(dag, QStringLiteral("d MMMM yyyy"))),
              {QStringLiteral("Wissen"), QStringLiteral("Annuleren")})
        != 0)
        return;
    QString fout;
    if (!m_overzicht.wisVoor(dag, &fout))
        meldFout(fout);
    leesIn();
}

// Puts the results of the chosen child under another child's name. toon only enables the button
// when there is another child, so the list to choose from has at least one name.
void Resultatenvenster::voegSamen()
{
    const QString van = kind();
    // The two lists run in step: the place of the chosen name in the first gives its key in the
    // second.
    QStringList namen;
    QStringList sleutels;
    for (const QString &s : m_overzicht.kinderen()) {
        if (s != van) {
            namen << m_overzicht.naamVan(s);
            sleutels << s;
        }
    }
    bool gekozen = false;
    // The list can't be edited, so the answer is one of the names given.
    const QString naar = QInputDialog::getItem(
            this, QStringLiteral("Naam samenvoegen"),
            QStringLiteral("De resultaten van %1 horen bij:").arg(m_overzicht.naamVan(van)), namen,
            0, false, &gekozen);
    if (!gekozen)
        return;
    const QString sleutel = sleutels.value(namen.indexOf(naar));
    QString fout;
    if (!m_overzicht.voegSamen(van, sleutel, &fout))
        meldFout(fout);
    leesIn();
    // The child that was merged away can't stay chosen, so the one that received its results is.
    // This comes after leesIn because the box is refilled there; the change of index then runs
    // toon and kiesTab.
    cmbKind->setCurrentIndex(std::max(0, cmbKind->findData(sleutel)));
}

} // namespace Vragenmaker
