#include "Resultatenvenster.h"

#include "Dialogen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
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
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace Vragenmaker {

namespace {

const QColor Groen(0, 160, 0);
const QColor Rood(210, 0, 0);

QString procent(double aandeel)
{
    return aandeel < 0 ? QStringLiteral("–") : QStringLiteral("%1%").arg(qRound(aandeel * 100));
}

// A table cell that sorts by its number, not by its text.
class Getal : public QTableWidgetItem
{
public:
    Getal(const QString &tekst, double waarde) : QTableWidgetItem(tekst)
    {
        setData(Qt::UserRole, waarde);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem &ander) const override
    {
        return data(Qt::UserRole).toDouble() < ander.data(Qt::UserRole).toDouble();
    }
};

QTableWidgetItem *tekst(const QString &t)
{
    auto *item = new QTableWidgetItem(t);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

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

QPixmap trendBeeld(const QString &trend)
{
    QPixmap beeld(TrendStap * 10, TrendStap);
    beeld.fill(Qt::transparent);
    QPainter schilder(&beeld);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(Qt::NoPen);
    for (int i = 0; i < trend.size() && i < 10; ++i) {
        schilder.setBrush(trend[i] == QLatin1Char('G') ? Groen : Rood);
        schilder.drawEllipse(QRectF(i * TrendStap + 2, 2, TrendStap - 4, TrendStap - 4));
    }
    return beeld;
}

Verwarringsrooster::Verwarringsrooster(Miniaturen *miniaturen, QWidget *ouder)
    : QWidget(ouder), m_miniaturen(miniaturen)
{
    setObjectName(QStringLiteral("rooster"));
    setAccessibleName(QStringLiteral("wat met wat verwisseld werd"));
}

void Verwarringsrooster::zet(Resultaten::Rooster rooster, QHash<QString, QString> plaatjes)
{
    m_rooster = std::move(rooster);
    m_plaatjes = std::move(plaatjes);
    updateGeometry();
    resize(sizeHint());
    update();
}

QSize Verwarringsrooster::sizeHint() const
{
    const int n = int(m_rooster.fruit.size());
    return QSize((n + 1) * Cel + 1, (n + 1) * Cel + 1);
}

QRect Verwarringsrooster::cel(const QString &gevraagd, const QString &gekozen) const
{
    const int rij = int(m_rooster.fruit.indexOf(gevraagd));
    const int kolom = int(m_rooster.fruit.indexOf(gekozen));
    if (rij < 0 || kolom < 0)
        return {};
    return QRect((kolom + 1) * Cel, (rij + 1) * Cel, Cel, Cel);
}

QString Verwarringsrooster::uitleg(QPoint punt) const
{
    const int kolom = punt.x() / Cel - 1;
    const int rij = punt.y() / Cel - 1;
    const int n = int(m_rooster.fruit.size());
    if (punt.x() < 0 || punt.y() < 0 || rij >= n || kolom >= n)
        return {};
    if (rij < 0 && kolom >= 0)
        return QStringLiteral("gekozen: %1").arg(m_rooster.fruit[kolom]);
    if (kolom < 0 && rij >= 0)
        return QStringLiteral("gevraagd: %1").arg(m_rooster.fruit[rij]);
    if (rij < 0 || kolom < 0)
        return {};
    const int telling = m_rooster.telling(rij, kolom);
    const QString keer
            = telling == 1 ? QStringLiteral("1 keer") : QStringLiteral("%1 keer").arg(telling);
    if (rij == kolom)
        return QStringLiteral("%1 goed herkend: %2").arg(m_rooster.fruit[rij], keer);
    return QStringLiteral("%1 → %2: %3").arg(m_rooster.fruit[rij], m_rooster.fruit[kolom], keer);
}

QColor Verwarringsrooster::kleur(const Resultaten::Rooster &rooster, int gevraagd, int gekozen)
{
    const int telling = rooster.telling(gevraagd, gekozen);
    if (telling == 0)
        return Qt::white;
    if (gevraagd == gekozen)
        return QColor(220, 245, 220);
    // The more often, the deeper the red; once is already plain to see.
    const double diepte = 0.25 + 0.75 * telling / std::max(1, rooster.grootste);
    return QColor(255, int(255 - 255 * diepte), int(255 - 255 * diepte));
}

void Verwarringsrooster::teken(QPainter &schilder, QPoint hoek, int cel,
                               const Resultaten::Rooster &rooster,
                               const std::function<QPixmap(const QString &, int)> &plaatje)
{
    const int n = int(rooster.fruit.size());
    const int rand = std::max(1, cel / 16);
    for (int i = 0; i < n; ++i) {
        const QPixmap beeld = plaatje(rooster.fruit[i], cel - 2 * rand);
        schilder.drawPixmap(hoek + QPoint((i + 1) * cel + rand, rand), beeld);
        schilder.drawPixmap(hoek + QPoint(rand, (i + 1) * cel + rand), beeld);
    }
    QFont letter = schilder.font();
    letter.setPixelSize(cel * 2 / 5);
    letter.setBold(true);
    schilder.setFont(letter);
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            const QRect vak(hoek + QPoint((b + 1) * cel, (a + 1) * cel), QSize(cel, cel));
            schilder.fillRect(vak, kleur(rooster, a, b));
            schilder.setPen(QColor(200, 200, 200));
            schilder.drawRect(vak);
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

void Verwarringsrooster::paintEvent(QPaintEvent *)
{
    QPainter schilder(this);
    schilder.fillRect(rect(), palette().base());
    teken(schilder, {}, Cel, m_rooster,
          [this](const QString &fruit, int maat) { return plaatje(fruit, maat); });
}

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
    auto *perKind = new QWidget(tabs);
    auto *perKindKolom = new QVBoxLayout(perKind);
    lblReeksen = new QLabel(perKind);
    lblReeksen->setObjectName(QStringLiteral("lblReeksen"));
    lblReeksen->setTextFormat(Qt::PlainText);
    tblFruit = tabel({QStringLiteral("Fruit"), QStringLiteral("Gevraagd"), QStringLiteral("Goed"),
                      QStringLiteral("Laatste tien")},
                     "tblFruit", perKind);
    tblFruit->setIconSize(QSize(32, 32));
    perKindKolom->addWidget(lblReeksen);
    perKindKolom->addWidget(tblFruit);
    tabs->addTab(perKind, QStringLiteral("Per kind"));

    auto *schuif = new QScrollArea(tabs);
    rooster = new Verwarringsrooster(&m_miniaturen, schuif);
    schuif->setWidget(rooster);
    tabs->addTab(schuif, QStringLiteral("Verwisseld"));

    auto *klas = new QWidget(tabs);
    auto *klasKolom = new QVBoxLayout(klas);
    tblKlas = tabel({QStringLiteral("Naam"), QStringLiteral("Reeksen"),
                     QStringLiteral("Antwoorden"), QStringLiteral("Goed"),
                     QStringLiteral("Goed oefening 1"), QStringLiteral("Goed oefening 2")},
                    "tblKlas", klas);
    lblVerward = new QLabel(klas);
    lblVerward->setObjectName(QStringLiteral("lblVerward"));
    lblVerward->setTextFormat(Qt::PlainText);
    klasKolom->addWidget(tblKlas);
    klasKolom->addWidget(lblVerward);
    tabs->addTab(klas, QStringLiteral("De klas"));
    kolom->addWidget(tabs, 1);

    auto *knoppen = new QHBoxLayout;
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
    btnWisVoor = knop(QStringLiteral("Alles wissen van vóór"), "btnWisVoor");
    datWis = new QDateEdit(this);
    datWis->setObjectName(QStringLiteral("datWis"));
    datWis->setCalendarPopup(true);
    datWis->setDisplayFormat(QStringLiteral("d-M-yyyy"));
    knoppen->addWidget(datWis);
    kolom->addLayout(knoppen);

    connect(cmbKind, &QComboBox::currentIndexChanged, this, &Resultatenvenster::toon);
    connect(datVan, &QDateEdit::dateChanged, this, &Resultatenvenster::toon);
    connect(datTot, &QDateEdit::dateChanged, this, &Resultatenvenster::toon);
    connect(btnCsv, &QPushButton::clicked, this, &Resultatenvenster::exporteerCsv);
    connect(btnPdf, &QPushButton::clicked, this, &Resultatenvenster::exporteerPdf);
    connect(btnWisKind, &QPushButton::clicked, this, &Resultatenvenster::wisKind);
    connect(btnWisVoor, &QPushButton::clicked, this, &Resultatenvenster::wisVoor);
    connect(btnSamenvoegen, &QPushButton::clicked, this, &Resultatenvenster::voegSamen);

    leesIn();
}

void Resultatenvenster::leesIn()
{
    QString fout;
    if (!m_overzicht.lees(m_map, &fout))
        lblGaten->setText(fout);
    const bool leeg = m_overzicht.aantal() == 0;
    const QDate eerste = leeg ? QDate::currentDate() : m_overzicht.eersteDag();
    const QDate laatste = leeg ? QDate::currentDate() : m_overzicht.laatsteDag();
    // The whole time the files hold, until the teacher narrows it.
    for (QDateEdit *d : {datVan, datTot}) {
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
    vulKinderen(kind());
}

void Resultatenvenster::vulKinderen(const QString &kiezen)
{
    const QSignalBlocker stil(cmbKind);
    cmbKind->clear();
    cmbKind->addItem(QStringLiteral("De hele klas"), QString());
    for (const QString &sleutel : m_overzicht.kinderen())
        cmbKind->addItem(m_overzicht.naamVan(sleutel), sleutel);
    cmbKind->setCurrentIndex(std::max(0, cmbKind->findData(kiezen)));
    toon();
}

Resultaten::Periode Resultatenvenster::periode() const
{
    return {datVan->date(), datTot->date()};
}

QString Resultatenvenster::kind() const
{
    return cmbKind->currentData().toString();
}

void Resultatenvenster::toon()
{
    const Resultaten::Periode p = periode();
    const QString sleutel = kind();
    const bool eenKind = !sleutel.isEmpty();
    btnPdf->setEnabled(eenKind);
    btnWisKind->setEnabled(eenKind);
    btnSamenvoegen->setEnabled(eenKind && cmbKind->count() > 2);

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
            auto *marks = new QLabel(tblFruit);
            marks->setPixmap(trendBeeld(s.trend));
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
    const Resultaten::Rooster r = m_overzicht.rooster(sleutel, p);
    for (const QString &fruit : r.fruit)
        plaatjes.insert(fruit, m_overzicht.plaatje(fruit));
    rooster->zet(r, plaatjes);

    // The class.
    tblKlas->setSortingEnabled(false);
    const std::vector<Resultaten::KindStand> klas = m_overzicht.klas(p);
    tblKlas->setRowCount(int(klas.size()));
    for (int i = 0; i < int(klas.size()); ++i) {
        const Resultaten::KindStand &k = klas[size_t(i)];
        tblKlas->setItem(i, 0, tekst(k.naam));
        tblKlas->setItem(i, 1, new Getal(QString::number(k.reeksen), k.reeksen));
        tblKlas->setItem(i, 2, new Getal(QString::number(k.antwoorden), k.antwoorden));
        tblKlas->setItem(i, 3, new Getal(procent(k.goed), k.goed));
        tblKlas->setItem(i, 4, new Getal(procent(k.goedOefening1), k.goedOefening1));
        tblKlas->setItem(i, 5, new Getal(procent(k.goedOefening2), k.goedOefening2));
    }
    tblKlas->setSortingEnabled(true);
    QStringList verward;
    // The class's grid is the one on view when no child is chosen.
    const Resultaten::Rooster klasRooster = eenKind ? m_overzicht.rooster({}, p) : r;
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

void Resultatenvenster::exporteerCsv()
{
    const QString naam = kind().isEmpty() ? QStringLiteral("klas") : m_overzicht.naamVan(kind());
    const QString pad = kiesOpslag(this, QStringLiteral("Resultaten exporteren"),
                                   QStringLiteral("resultaten-%1.csv").arg(naam),
                                   QStringLiteral("CSV-bestanden (*.csv)"));
    if (pad.isEmpty())
        return;
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(m_overzicht.csv(kind(), periode())) < 0
        || !bestand.commit())
        meldFout(QStringLiteral("%1 kon niet geschreven worden: %2")
                         .arg(QDir::toNativeSeparators(pad), bestand.errorString()));
}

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
        QPdfWriter pdf(&bestand);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(150);
        pdf.setTitle(QStringLiteral("Resultaten van %1").arg(naam));
        QPainter schilder(&pdf);
        const int breedte = pdf.width();
        const Resultaten::Periode p = periode();
        QFont letter = schilder.font();
        letter.setPixelSize(36);
        letter.setBold(true);
        schilder.setFont(letter);
        int y = 40;
        schilder.drawText(QRect(0, y, breedte, 50), Qt::AlignLeft, naam);
        y += 60;
        letter.setPixelSize(20);
        letter.setBold(false);
        schilder.setFont(letter);
        const QLocale nl(QLocale::Dutch);
        schilder.drawText(QRect(0, y, breedte, 30), Qt::AlignLeft,
                          QStringLiteral("%1 tot en met %2: %3 reeksen gespeeld")
                                  .arg(nl.toString(p.van, QStringLiteral("d MMMM yyyy")),
                                       nl.toString(p.tot, QStringLiteral("d MMMM yyyy")))
                                  .arg(m_overzicht.reeksen(sleutel, p)));
        y += 50;
        // Per fruit: its picture, asked, the share right and the last ten.
        for (const Resultaten::FruitStand &s : m_overzicht.perFruit(sleutel, p)) {
            schilder.drawPixmap(0, y, m_miniaturen.van(s.plaatje, 32));
            schilder.drawText(QRect(44, y, 260, 32), Qt::AlignVCenter, s.fruit);
            schilder.drawText(QRect(310, y, 200, 32), Qt::AlignVCenter,
                              QStringLiteral("%1× gevraagd, %2 goed")
                                      .arg(s.gevraagd)
                                      .arg(procent(s.aandeel())));
            schilder.drawPixmap(QRect(560, y + 4, TrendStap * 10 * 2, TrendStap * 2),
                                trendBeeld(s.trend));
            y += 38;
        }
        y += 20;
        const Resultaten::Rooster r = m_overzicht.rooster(sleutel, p);
        // The grid fills what is left of the page, its cells no larger than a thumb.
        const int n = int(r.fruit.size()) + 1;
        const int cel = std::clamp(std::min(breedte, pdf.height() - y) / std::max(1, n), 8, 64);
        Verwarringsrooster::teken(schilder, QPoint(0, y), cel, r,
                                  [this](const QString &fruit, int maat) {
                                      return m_miniaturen.van(m_overzicht.plaatje(fruit), maat);
                                  });
    }
    if (!bestand.commit())
        meldFout(QStringLiteral("%1 kon niet geschreven worden: %2")
                         .arg(QDir::toNativeSeparators(pad), bestand.errorString()));
}

void Resultatenvenster::wisKind()
{
    const QString naam = m_overzicht.naamVan(kind());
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
    leesIn();
}

void Resultatenvenster::wisVoor()
{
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

void Resultatenvenster::voegSamen()
{
    const QString van = kind();
    QStringList namen;
    QStringList sleutels;
    for (const QString &s : m_overzicht.kinderen()) {
        if (s != van) {
            namen << m_overzicht.naamVan(s);
            sleutels << s;
        }
    }
    bool gekozen = false;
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
    cmbKind->setCurrentIndex(std::max(0, cmbKind->findData(sleutel)));
}

} // namespace Vragenmaker
