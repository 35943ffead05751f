#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace quon {

// What the file system, the picture's header and its metadata say about a picture
// file, in titled sections of label and value rows: "File", "Image", then the
// metadata groups ("Exif", "TIFF", "GPS", "IPTC", "PNG", … and the rest by name).
struct ImageInfo {
    Q_DECLARE_TR_FUNCTIONS(ImageInfo)

public:
    struct Row {
        QString key;
        QString value;
        bool operator==(const Row&) const = default;
    };
    struct Section {
        QString title;
        QList<Row> rows;
    };

    QString name; // the title: the last component of the path the user knows
    QList<Section> sections;

    // Reads `path` on the calling thread (any thread); what cannot be read is left
    // out. `shownAs`: where the user knows the file (inside an archive, on a host).
    static ImageInfo load(const QString& path, const QString& shownAs);
    // Places `groups` after "File" and "Image" by the preference list, the rest by
    // name; groups without rows are left out.
    static QList<Section> ordered(QList<Section> groups);

    // Every section as "[title]" and "key: value" lines, sections apart by an empty line.
    QString plainText() const;
};

} // namespace quon
