#include "Resultaten.h"

#include "Database.h"

#include "toolkit/core/ForTests.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace Resultaten {

QString woord(Afloop afloop)
{
    switch (afloop) {
    case Afloop::Goed:
        return QStringLiteral("goed");
    case Afloop::Fout:
        return QStringLiteral("fout");
    case Afloop::TijdOm:
        return QStringLiteral("tijd-om");
    }
    return {};
}

QString woord(Manier manier)
{
    switch (manier) {
    case Manier::Muis:
        return QStringLiteral("muis");
    case Manier::Toetsen:
        return QStringLiteral("toetsen");
    case Manier::Aanraken:
        return QStringLiteral("aanraken");
    case Manier::Schakelaar:
        return QStringLiteral("schakelaar");
    }
    return {};
}

QString sleutel(const QString &naam)
{
    return naam.trimmed().toCaseFolded();
}

QString gedeeldBestand()
{
    return QStringLiteral("resultaten.sqlite");
}

QString computerBestand(const QString &computer)
{
    return QStringLiteral("resultaten-%1.sqlite").arg(computer);
}

QStringList bestanden(const QString &map)
{
    QStringList paden;
    const QDir dir(map);
    for (const QString &naam : dir.entryList({QStringLiteral("resultaten*.sqlite")},
                                             QDir::Files | QDir::Readable, QDir::Name))
        paden << dir.filePath(naam);
    return paden;
}

QString computerNaam()
{
    // The host's name is outside input: it names a file, so only plain characters stay.
    QString naam;
    for (QChar c : QSysInfo::machineHostName()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'-' || c == u'_')
            naam += c;
    }
    return naam.left(64).isEmpty() ? QStringLiteral("computer") : naam.left(64);
}

QString nieuweReeks()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

namespace {

// A write waits this long for another computer's write to end, and is tried this often before
// its answer is held in memory.
constexpr int WachtOpSlotMs = 1000;
constexpr int Pogingen = 3;

std::atomic<bool> schijfVol {false};
std::atomic<bool> geenVergrendeling {false};

void meld(const QString &regel)
{
    std::fprintf(stderr, "tumbelo: %s\n", qUtf8Printable(regel));
    std::fflush(stderr);
}

// The writing thread: takes answers from a queue and commits each on its own, so that a crash
// or a power cut loses at most the one being written.
class Schrijver
{
public:
    Schrijver(QString map, bool eigenMap)
        : m_map(std::move(map)),
          m_eigenMap(eigenMap),
          m_verbinding(QStringLiteral("resultaten-") + nieuweReeks())
    {
        m_draad = std::thread([this] { loop(); });
    }

    ~Schrijver()
    {
        {
            std::lock_guard lock(m_slot);
            m_stop = true;
        }
        m_wek.notify_all();
        m_draad.join();
    }

    void zet(Antwoord antwoord, bool opnieuw)
    {
        {
            std::lock_guard lock(m_slot);
            m_rij.push_back({std::move(antwoord), opnieuw});
            ++m_gezet;
        }
        m_wek.notify_one();
    }

    void wacht()
    {
        std::unique_lock lock(m_slot);
        m_klaar.wait(lock, [this] { return m_gedaan == m_gezet; });
    }

    int inGeheugen() const { return m_gehoudenAantal; }

    QString bestand() const
    {
        std::lock_guard lock(m_slot);
        return m_bestandNaam;
    }

private:
    struct Taak
    {
        Antwoord antwoord;
        bool opnieuw; // the series ended: try the held answers
    };

    void loop()
    {
        for (;;) {
            Taak taak;
            {
                std::unique_lock lock(m_slot);
                m_wek.wait(lock, [this] { return m_stop || !m_rij.empty(); });
                if (m_rij.empty())
                    break;
                taak = std::move(m_rij.front());
                m_rij.pop_front();
            }
            if (taak.opnieuw)
                probeerGehouden();
            else
                schrijf(std::move(taak.antwoord));
            {
                std::lock_guard lock(m_slot);
                ++m_gedaan;
            }
            m_klaar.notify_all();
        }
        // The program ends: one last try for what is held.
        probeerGehouden();
        if (!m_gehouden.empty()) {
            meld(QStringLiteral("%1 antwoorden konden niet bewaard worden in %2.")
                         .arg(m_gehouden.size())
                         .arg(QDir::toNativeSeparators(m_map)));
        }
        sluit();
    }

    void schrijf(Antwoord antwoord)
    {
        antwoord.computer = computerNaam();
        // While answers are held the place is failing: one try, not a wait for each answer.
        const int pogingen = m_gehouden.empty() ? Pogingen : 1;
        for (int i = 0; i < pogingen; ++i) {
            if (open() && voegToe(antwoord)) {
                schrijfGaten();
                return;
            }
            sluit();
            if (i + 1 < pogingen)
                std::this_thread::sleep_for(std::chrono::milliseconds(50 * (i + 1)));
        }
        houd(std::move(antwoord));
    }

    void probeerGehouden()
    {
        if (m_gehouden.empty() || !open())
            return;
        std::vector<Antwoord> over;
        for (Antwoord &a : m_gehouden) {
            // The place still failing, the rest waits for the next series' end.
            if (!over.empty() || !voegToe(a))
                over.push_back(std::move(a));
        }
        m_gehouden = std::move(over);
        m_gehoudenAantal = int(m_gehouden.size());
        schrijfGaten();
        // Told again when the place fails once more.
        if (m_gehouden.empty())
            m_gemeld = false;
    }

    void houd(Antwoord antwoord)
    {
        if (!m_gemeld) {
            meld(QStringLiteral("een antwoord kon niet bewaard worden in %1 (%2); het spel gaat "
                                "door en het wordt later nog eens geprobeerd.")
                         .arg(QDir::toNativeSeparators(m_map), m_laatsteFout));
            m_gemeld = true;
        }
        m_gaten.insert(antwoord.tijd.date());
        m_gehouden.push_back(std::move(antwoord));
        m_gehoudenAantal = int(m_gehouden.size());
    }

    // The days an answer could not be written on: the view says results may be missing there.
    void schrijfGaten()
    {
        for (auto dag = m_gaten.begin(); dag != m_gaten.end();) {
            if (Database::voegGatToe(QSqlDatabase::database(m_verbinding, false), *dag))
                dag = m_gaten.erase(dag);
            else
                ++dag;
        }
    }

    bool voegToe(const Antwoord &antwoord)
    {
        if (schijfVol) {
            m_laatsteFout = QStringLiteral("de schijf is vol");
            return false;
        }
        QString fout;
        if (Database::voegToe(QSqlDatabase::database(m_verbinding, false), antwoord, fout))
            return true;
        m_laatsteFout = fout;
        return false;
    }

    bool open()
    {
        const QString pad = QDir(m_map).filePath(m_perComputer ? computerBestand(computerNaam())
                                                               : gedeeldBestand());
        if (m_open) {
            // A folder that went away takes the open file with it: writing on would reach no one.
            if (QFileInfo::exists(pad))
                return true;
            sluit();
        }
        // The user's own data folder is made; a folder that was set (a share) must be there.
        if (m_eigenMap)
            QDir().mkpath(m_map);
        if (!QFileInfo(m_map).isDir()) {
            m_laatsteFout = QStringLiteral("de map is er niet");
            return false;
        }
        for (int poging = 0; poging < 3; ++poging) {
            const QString bestand = QDir(m_map).filePath(
                    m_perComputer ? computerBestand(computerNaam()) : gedeeldBestand());
            const Database::Opening opening
                    = Database::open(m_verbinding, bestand, WachtOpSlotMs, m_perComputer,
                                     !m_perComputer && geenVergrendeling);
            switch (opening.uitkomst) {
            case Database::Uitkomst::Open:
                m_open = true;
                {
                    std::lock_guard lock(m_slot);
                    m_bestandNaam = bestand;
                }
                return true;
            case Database::Uitkomst::Beschadigd: {
                const QString opzij = Database::zetOpzij(bestand);
                meld(QStringLiteral("de resultaten in %1 zijn beschadigd; ze staan nu in %2 en er "
                                    "is een nieuw bestand begonnen.")
                             .arg(QDir::toNativeSeparators(bestand),
                                  QDir::toNativeSeparators(opzij)));
                continue;
            }
            case Database::Uitkomst::GeenVergrendeling:
                // Several computers on one file need its locks: each takes a file of its own.
                m_perComputer = true;
                continue;
            case Database::Uitkomst::Mislukt:
                m_laatsteFout = opening.fout;
                return false;
            }
        }
        return false;
    }

    void sluit()
    {
        if (QSqlDatabase::contains(m_verbinding)) {
            QSqlDatabase::database(m_verbinding, false).close();
            QSqlDatabase::removeDatabase(m_verbinding);
        }
        m_open = false;
    }

    const QString m_map;
    const bool m_eigenMap;
    const QString m_verbinding;

    mutable std::mutex m_slot;
    std::condition_variable m_wek;
    std::condition_variable m_klaar;
    std::deque<Taak> m_rij;
    quint64 m_gezet = 0;
    quint64 m_gedaan = 0;
    bool m_stop = false;
    QString m_bestandNaam;
    std::atomic<int> m_gehoudenAantal {0};

    // The thread's own.
    bool m_open = false;
    bool m_perComputer = false;
    std::vector<Antwoord> m_gehouden;
    std::set<QDate> m_gaten;
    bool m_gemeld = false;
    QString m_laatsteFout;

    std::thread m_draad;
};

struct Staat
{
    bool aan = false;
    QString map; // as set; empty for the default
    std::unique_ptr<Schrijver> schrijver;
};

Staat &staat()
{
    static Staat s;
    static const bool eenmaal = [] {
        Toolkit::undoOnResetForTests([] {
            zetAan(false);
            schijfVol = false;
            geenVergrendeling = false;
        });
        return true;
    }();
    Q_UNUSED(eenmaal);
    return s;
}

QString standaardMap()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/tumbelo");
}

} // namespace

void zetAan(bool aan, const QString &map)
{
    Staat &s = staat();
    // What is queued is written to where it was meant for.
    s.schrijver.reset();
    s.aan = aan;
    s.map = map;
    static const bool eenmaal = [] {
        // Answers still queued when the program ends are written before it goes.
        qAddPostRoutine([] { staat().schrijver.reset(); });
        return true;
    }();
    Q_UNUSED(eenmaal);
}

bool staatAan()
{
    return staat().aan;
}

QString map()
{
    return staat().map.isEmpty() ? standaardMap() : staat().map;
}

QString bestand()
{
    return staat().schrijver ? staat().schrijver->bestand() : QString();
}

void bewaar(Antwoord antwoord)
{
    Staat &s = staat();
    if (!s.aan)
        return;
    if (!s.schrijver)
        s.schrijver = std::make_unique<Schrijver>(map(), s.map.isEmpty());
    s.schrijver->zet(std::move(antwoord), false);
}

void reeksKlaar()
{
    if (Schrijver *schrijver = staat().schrijver.get())
        schrijver->zet({}, true);
}

void wacht()
{
    if (Schrijver *schrijver = staat().schrijver.get())
        schrijver->wacht();
}

int inGeheugen()
{
    const Schrijver *schrijver = staat().schrijver.get();
    return schrijver ? schrijver->inGeheugen() : 0;
}

void diskFullForTests(bool vol)
{
    staat();
    schijfVol = vol;
}

void noLockingForTests(bool geen)
{
    staat();
    geenVergrendeling = geen;
}

} // namespace Resultaten
