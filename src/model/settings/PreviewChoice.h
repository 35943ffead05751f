#pragma once

#include <QByteArrayView>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <optional>

class QMimeType;

namespace quon {

// How a file previews: as text or not, which rich viewer shows it otherwise, and
// which language colours its text. Every answer reads failures as "no".
class PreviewChoice {
public:
    enum class Renderer { image, pdf, database, media, webMedia, none };

    // The grammar per extension when the user has chosen none.
    static QMap<QString, QString> defaultGrammars();

    // A user-typed extension made canonical: trimmed, lower-cased, one leading "*"
    // and then every leading "." dropped (may be empty).
    static QString normalizedExtension(const QString& text);

    // Reads at most 4,096 bytes of the file on the calling thread.
    static bool showsAsText(const QString& path, const QSet<QString>& forced);
    static bool isForcedText(const QString& path, const QSet<QString>& forced);
    // Images, PDF, audio, video and RTF, but never HTML.
    static bool rendersRichly(const QString& path);
    static bool isText(const QString& path);
    // Text by the name alone, forced extensions aside: not rendered richly,
    // and of a known language or a text type.
    static bool isTextByName(const QString& path);
    // The file's type is one the system knows by its extension.
    static bool systemKnows(const QString& path);
    // At most 1 % control bytes and no NUL.
    static bool looksLikeText(QByteArrayView data);
    // How much of a file's start looksLikeText is given.
    static constexpr qsizetype sniffLength = 4096;
    // The user's grammar for the extension, else the catalogue's choice.
    static std::optional<QString> language(
        const QString& path, const std::optional<QString>& firstLine, const QMap<QString, QString>& grammars);
    static Renderer renderer(const QString& path);
    // The containers the media player is given. Playlists and stream descriptions
    // are not among them: a previewed file never opens network connections.
    static const QSet<QString>& playableTypes();
    static bool plays(const QMimeType& type);

    // The one shared grammar table: extension to grammar name, behind its lock.
    class Grammars {
    public:
        static Grammars& current();
        void replace(const QMap<QString, QString>& table);
        QMap<QString, QString> table() const;

    private:
        mutable QMutex m_lock;
        QMap<QString, QString> m_table;
    };
};

} // namespace quon
