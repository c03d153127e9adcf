#include "Voorlezen.h"

#include "Geluid.h"

#include "toolkit/Chooser.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace Media {

namespace {

// What is asked to be said, in order: a run played from outside can tell what a child heard.
Q_LOGGING_CATEGORY(lcSpraak, "tumbelo.voorlezen", QtInfoMsg)

Voorlezen *&current()
{
    static Voorlezen *reader = nullptr;
    return reader;
}

QString &programSetting()
{
    static QString program;
    return program;
}

const QString defaultProgram = QStringLiteral("espeak-ng");

// -b 1: the text comes as UTF-8; --stdin: all of it at once, not line by line. No -m: markup is
// read out as its characters, never obeyed.
QStringList speakArguments(const QString &voice)
{
    return {QStringLiteral("-v"),      voice,
            QStringLiteral("-b"),      QStringLiteral("1"),
            QStringLiteral("--stdin"), QStringLiteral("--stdout")};
}
const QStringList voiceArguments = {QStringLiteral("--voices=nl")};

// The list of voices holds a line per voice: priority, language, age/gender, name, file. A
// voice for an MBROLA synthesiser (file mb/...) needs that synthesiser besides. Named by its file
// the voice is found without a search through every voice there is, a third of the time it takes
// to speak a name.
QString dutchVoice(const QByteArray &list)
{
    for (const QByteArray &line : list.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5 || fields[1] != "nl"
            || std::any_of(fields.begin(), fields.end(),
                           [](const QByteArray &f) { return f.startsWith("mb/"); }))
            continue;
        // A name may hold spaces: the file is the field with a folder in it.
        const auto file = std::find_if(fields.begin() + 4, fields.end(),
                                       [](const QByteArray &f) { return f.contains('/'); });
        return file == fields.end() ? QStringLiteral("nl") : QString::fromUtf8(*file);
    }
    return {};
}

bool blank(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control: // 0x01 starts one of the synthesiser's embedded commands
    case QChar::Other_Format: // skipped by the synthesiser, so "[" U+00AD "[" reads as "[["
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

Voorlezen &Voorlezen::instance()
{
    if (!current()) {
        undoOnResetForTests();
        current() = new Voorlezen(programSetting());
        // The names of the controls a key moves to are read as every other text.
        Toolkit::setNameSpeaker([](const QString &name) {
            if (current())
                current()->zeg(name);
        });
        Toolkit::setSpeechBusy([] { return current() && current()->spreekt(); });
        static const bool endsWithTheApplication = (qAddPostRoutine([] {
                                                        delete current();
                                                        current() = nullptr;
                                                    }),
                                                    true);
        Q_UNUSED(endsWithTheApplication);
    }
    return *current();
}

Voorlezen::Voorlezen(const QString &program)
    : m_luisteren(std::make_unique<Toolkit::Timer>(nullptr, 100, false))
{
    m_luisteren->setObjectName(QStringLiteral("tmrUitgesproken"));
    m_aan = Algemeen::Configuratie.voorlezen;
    connect(m_luisteren.get(), &Toolkit::Timer::tick, this, &Voorlezen::volgSpraak);
    connect(this, &Voorlezen::gevraagd, this,
            [](const QString &text) { qCDebug(lcSpraak, "zeg: %s", qUtf8Printable(text)); });
    zoekProgramma(program);
}

Voorlezen::~Voorlezen()
{
    endJobs();
}

void Voorlezen::endJobs()
{
    // Killed, a process is gone at once: reaping it holds nothing up.
    for (Job &job : m_jobs) {
        job.process->disconnect(this);
        job.limit->disconnect(this);
        job.process->kill();
        job.process->waitForFinished(1000);
        delete job.process;
        delete job.limit;
    }
    m_jobs.clear();
}

void Voorlezen::setProgramForTests(const QString &program)
{
    undoOnResetForTests();
    programSetting() = program;
    if (Voorlezen *reader = current())
        reader->beginOpnieuw(true);
}

void Voorlezen::undoOnResetForTests()
{
    static const bool registered = (Toolkit::undoOnResetForTests([] {
                                        if (!programSetting().isEmpty())
                                            setProgramForTests(QString());
                                        else if (Voorlezen *reader = current())
                                            reader->beginOpnieuw(false);
                                    }),
                                    true);
    Q_UNUSED(registered);
}

void Voorlezen::beginOpnieuw(bool zoekOpnieuw)
{
    const bool wasOn = aan();
    zwijg();
    // Left running, a check or a synthesis only adds to what a fresh run would have.
    if (zoekOpnieuw)
        endJobs();
    m_waiting.clear();
    m_cache.clear();
    m_mislukt.clear();
    m_opnames.clear();
    m_vragenMap.clear();
    m_aan = Algemeen::Configuratie.voorlezen;
    if (zoekOpnieuw)
        zoekProgramma(programSetting());
    if (zoekOpnieuw || aan() != wasOn)
        Q_EMIT gewijzigd();
}

void Voorlezen::zoekProgramma(const QString &wanted)
{
    m_beschikbaar = true;
    m_stem = QStringLiteral("nl");
    const QString program = wanted.isEmpty() ? defaultProgram : wanted;
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        m_program = file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    } else {
        m_program = QStandardPaths::findExecutable(program);
    }
    if (m_program.isEmpty()) {
        wordOnbeschikbaar("espeak-ng is niet gevonden");
        return;
    }
    // The answer comes later; until then requests go ahead, and fail quietly if it is no.
    start(QString(), voiceArguments, {});
}

void Voorlezen::wordOnbeschikbaar(const char *waarom)
{
    if (!m_beschikbaar)
        return;
    const bool wasOn = aan();
    m_beschikbaar = false;
    std::fprintf(stderr, "tumbelo: %s; er wordt niet voorgelezen\n", waarom);
    std::fflush(stderr);
    zwijg();
    m_waiting.clear();
    if (wasOn)
        Q_EMIT gewijzigd();
}

void Voorlezen::zetAan(bool aan)
{
    if (m_aan == aan)
        return;
    const bool before = this->aan();
    m_aan = aan;
    if (!aan) {
        zwijg();
        m_waiting.clear();
    }
    if (this->aan() != before)
        Q_EMIT gewijzigd();
}

void Voorlezen::bereidVoor(const QStringList &texts)
{
    if (!aan())
        return;
    // What was prepared for an earlier question is no longer wanted, unless it is to be spoken.
    m_waiting.removeIf([this](const QString &text) {
        return std::none_of(m_teZeggen.begin(), m_teZeggen.end(),
                            [&](const Uiting &u) { return u.tekst == text; });
    });
    for (const QString &text : texts) {
        const QString safe = veiligeTekst(text);
        if (!safe.isEmpty())
            synthesise(safe, false);
    }
}

void Voorlezen::zeg(const QString &text)
{
    vraag(text, true);
}

void Voorlezen::zegNa(const QString &text)
{
    vraag(text, false);
}

void Voorlezen::zwijg()
{
    m_teZeggen.clear();
    if (AudioStream::isOpen())
        AudioStream::instance().stopVoice();
    m_klinktTot = 0;
    volgSpraak();
}

void Voorlezen::bereidNamenVoor(const QStringList &namen, const QString &map)
{
    m_vragenMap = map;
    if (!aan())
        return;
    QStringList teSynthetiseren;
    for (const QString &naam : namen) {
        if (!opname(naam))
            teSynthetiseren << naam;
    }
    bereidVoor(teSynthetiseren);
}

void Voorlezen::zegNaam(const QString &naam)
{
    if (!aan())
        return;
    const AudioStream::Voice klank = opname(naam);
    const QString safe = veiligeTekst(naam);
    if (!klank || safe.isEmpty()) {
        zeg(naam);
        return;
    }
    Q_EMIT gevraagd(naam);
    zwijg();
    m_teZeggen.push_back({safe, klank, true});
    geefDoor();
}

AudioStream::Voice Voorlezen::opname(const QString &naam)
{
    if (naam.trimmed().isEmpty())
        return {};
    for (const QString &pad : Mappen::stemPaden(naam, m_vragenMap)) {
        const QFileInfo bestand(pad);
        if (!bestand.exists())
            continue;
        const qint64 gewijzigd = bestand.lastModified().toMSecsSinceEpoch();
        if (const Opname *bekend = m_opnames.object(pad);
            bekend && bekend->grootte == bestand.size() && bekend->gewijzigd == gewijzigd)
            return bekend->frames;
        QString waarom;
        std::vector<float> frames = leesStem(pad, &waarom);
        auto *gelezen = new Opname {bestand.size(), gewijzigd, nullptr};
        if (frames.empty()) {
            // Once per file as it is: the name is asked for again and again.
            Toolkit::logError(Toolkit::Error(
                    pad, waarom + QStringLiteral("; de naam wordt door espeak-ng voorgelezen")));
        } else {
            gelezen->frames = std::make_shared<const std::vector<float>>(std::move(frames));
        }
        const AudioStream::Voice klank = gelezen->frames;
        const qsizetype kb = klank ? qsizetype(klank->size() * sizeof(float) / 1024) + 1 : 1;
        m_opnames.insert(pad, gelezen, kb);
        return klank;
    }
    return {};
}

std::vector<float> Voorlezen::leesStem(const QString &pad, QString *waarom)
{
    QString reden;
    const QByteArray image = Geluid::leesKlein(pad, &reden);
    std::vector<float> frames = image.isEmpty()
                                        ? std::vector<float>()
                                        : AudioStream::decodeWav(image, 1, LongestVoiceSeconds);
    if (frames.empty() && reden.isEmpty())
        reden = image.isEmpty() ? QStringLiteral("dit bestand kan niet gelezen worden")
                                : QStringLiteral("dit is geen WAV-bestand dat gelezen kan worden");
    if (waarom)
        *waarom = reden;
    return frames;
}

bool Voorlezen::spreekt() const
{
    return !m_teZeggen.empty()
           || (m_klinktTot > 0 && AudioStream::isOpen()
               && AudioStream::instance().framesOut() < m_klinktTot);
}

void Voorlezen::volgSpraak()
{
    const bool now = spreekt();
    if (now && m_teZeggen.empty()) {
        // Only the stream's clock is left to wait for. Not sooner than a few buffers, so that a
        // stalled device is not asked after in a busy loop.
        const qint64 left = m_klinktTot - AudioStream::instance().framesOut();
        m_luisteren->setInterval(int(std::max<qint64>(left * 1000 / AudioStream::SampleRate, 50)));
        m_luisteren->setEnabled(true);
    } else if (m_luisteren->isEnabled()) {
        m_luisteren->setEnabled(false);
    }
    if (std::exchange(m_spreekt, now) && !now)
        Q_EMIT uitgesproken();
}

void Voorlezen::vraag(const QString &text, bool afbreken)
{
    if (!aan())
        return;
    const QString safe = veiligeTekst(text);
    if (safe.isEmpty())
        return;
    Q_EMIT gevraagd(text);
    if (afbreken)
        zwijg();
    Uiting uiting;
    uiting.tekst = safe;
    if (const Klank *klank = m_cache.object(safe)) {
        uiting.klank = klank->frames;
        uiting.klaar = true;
    } else if (blijftStil(safe)) {
        uiting.klaar = true;
    } else {
        synthesise(safe, true);
    }
    m_teZeggen.push_back(std::move(uiting));
    geefDoor();
}

bool Voorlezen::blijftStil(const QString &text) const
{
    return m_mislukt.value(text) >= Tries;
}

bool Voorlezen::known(const QString &text) const
{
    return m_cache.contains(text) || blijftStil(text)
           || std::any_of(m_jobs.begin(), m_jobs.end(),
                          [&](const Job &job) { return !job.done && job.text == text; });
}

void Voorlezen::synthesise(const QString &text, bool urgent)
{
    if (urgent) {
        // Asked for now: no waiting behind texts synthesised ahead.
        m_waiting.removeAll(text);
        if (!known(text))
            start(text, speakArguments(m_stem), text.toUtf8());
        return;
    }
    if (!known(text) && !m_waiting.contains(text))
        m_waiting.append(text);
    startWaiting();
}

void Voorlezen::startWaiting()
{
    while (!m_waiting.isEmpty() && std::count_if(m_jobs.begin(), m_jobs.end(), [](const Job &j) {
                                       return !j.done;
                                   }) < Processes) {
        const QString text = m_waiting.takeFirst();
        if (!known(text))
            start(text, speakArguments(m_stem), text.toUtf8());
    }
}

void Voorlezen::start(const QString &text, const QStringList &arguments, const QByteArray &input)
{
    m_jobs.emplace_back();
    Job *job = &m_jobs.back();
    job->text = text;
    job->process = new QProcess(this);
    job->process->setProgram(m_program);
    job->process->setArguments(arguments);
    // Its complaints are its own; the program says in one line what it means for the child.
    job->process->setStandardErrorFile(QProcess::nullDevice());
    job->limit = new Toolkit::Timer(this, TimeLimitMs, true);
    job->limit->setObjectName(QStringLiteral("tmrSpraak"));

    connect(job->limit, &Toolkit::Timer::tick, this, [job] {
        job->limit->setEnabled(false);
        job->timedOut = true;
        job->process->kill();
    });
    connect(job->process, &QProcess::readyReadStandardOutput, this, [job] {
        job->output += job->process->readAllStandardOutput();
        if (job->output.size() > MostOutputBytes) {
            job->output.truncate(MostOutputBytes);
            job->process->kill(); // what came is kept
        }
    });
    connect(job->process, &QProcess::finished, this, [this, job] { finished(job); });
    connect(job->process, &QProcess::errorOccurred, this, [this, job](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            finished(job);
    });
    // A process that cannot be started is done with before start() returns: `job` is gone then.
    QProcess *process = job->process;
    process->start();
    if (process->state() != QProcess::NotRunning) {
        process->write(input);
        process->closeWriteChannel();
    }
}

void Voorlezen::finished(Job *job)
{
    if (job->done)
        return;
    job->done = true;
    job->process->disconnect(this);
    job->limit->disconnect(this);
    job->output += job->process->readAllStandardOutput();
    job->output.truncate(MostOutputBytes);
    const bool cleanExit = job->process->exitStatus() == QProcess::NormalExit
                           && job->process->exitCode() == 0
                           && job->process->error() != QProcess::FailedToStart;
    const bool cutShort = job->output.size() >= MostOutputBytes;
    const bool usable = !job->timedOut && (cleanExit || cutShort);
    job->process->deleteLater();
    job->limit->deleteLater();
    const QString text = job->text;
    const QByteArray output = std::move(job->output);
    m_jobs.remove_if([job](const Job &j) { return &j == job; });

    if (text.isEmpty()) {
        const QString voice = usable ? dutchVoice(output) : QString();
        if (voice.isEmpty())
            wordOnbeschikbaar("espeak-ng heeft geen Nederlandse stem (-v nl)");
        else
            m_stem = voice;
        startWaiting();
        return;
    }

    std::vector<float> frames = usable ? leesSpraak(output) : std::vector<float>();
    AudioStream::Voice sound;
    if (frames.empty()) {
        // A slow moment may end one try; a text that fails again stays silent for the rest of the
        // run, so that it does not cost a process and a time limit each time it is asked for.
        if (m_mislukt.size() > 256)
            m_mislukt.clear();
        ++m_mislukt[text];
        Q_EMIT stilGebleven(text);
    } else {
        sound = std::make_shared<const std::vector<float>>(std::move(frames));
        const qsizetype kb = qsizetype(sound->size() * sizeof(float) / 1024) + 1;
        // Too long for the cache: it is spoken all the same.
        m_cache.insert(text, new Klank {sound}, kb);
    }
    for (Uiting &u : m_teZeggen) {
        if (u.tekst == text && !u.klaar) {
            u.klank = sound;
            u.klaar = true;
        }
    }
    geefDoor();
    startWaiting();
}

void Voorlezen::geefDoor()
{
    while (!m_teZeggen.empty() && m_teZeggen.front().klaar) {
        const Uiting next = std::move(m_teZeggen.front());
        m_teZeggen.pop_front();
        if (next.klank) {
            AudioStream &stream = AudioStream::instance();
            // It starts once what sounds has been heard, or with the next buffer; a buffer more
            // for one that the callback was filling meanwhile.
            const qint64 from
                    = std::max(m_klinktTot, stream.framesOut() + AudioStream::BufferFrames);
            stream.queueVoice(next.klank);
            m_klinktTot = from + qint64(next.klank->size());
            Q_EMIT klinkt(next.tekst);
        }
    }
    volgSpraak();
}

QString Voorlezen::veiligeTekst(const QString &text)
{
    std::u32string out;
    out.reserve(size_t(std::min<qsizetype>(text.size(), LongestText)) + 2);
    const auto put = [&out](char32_t c) {
        if (c != U' ' || (!out.empty() && out.back() != U' '))
            out += c;
    };
    for (const char32_t c : text.toUcs4()) {
        if (out.size() >= size_t(LongestText))
            break;
        if (blank(c)) {
            put(U' ');
        } else if (c == U'[') {
            // The synthesiser reads "[[" as the start of phoneme input; a space after every
            // opening and before every closing bracket leaves it no pair.
            put(c);
            put(U' ');
        } else if (c == U']') {
            put(U' ');
            put(c);
        } else {
            put(c);
        }
    }
    if (out.size() > size_t(LongestText))
        out.resize(size_t(LongestText));
    while (!out.empty() && out.back() == U' ')
        out.pop_back();
    return QString::fromUcs4(out.data(), qsizetype(out.size()));
}

std::vector<float> Voorlezen::leesSpraak(const QByteArray &wav)
{
    return AudioStream::decodeWav(wav, 1, LongestSpeechSeconds);
}

} // namespace Media
