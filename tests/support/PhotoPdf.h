/*
 * Builds a whole PDF in memory as one byte array, then writes it out in a single call. Objects are
 * appended in number order while their byte offsets are collected, and the cross-reference table
 * at the end is made from those offsets. Object numbers are worked out ahead of time, so the order
 * of the calls has to match them.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace quon::test {

// Writes a PDF with one letter-size page per JPEG, each drawn 8 inches wide,
// kept as JPEG (DCTDecode) as scanners and cameras write them. Returns whether
// the file was written.
inline bool writePhotoPdf(const QString& path, const QList<QByteArray>& jpegs, int width, int height)
{
    QByteArray pdf("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    QList<qsizetype> offsets;
    // An object's number is its place in `offsets`, counted from 1. The offset is taken before
    // anything is appended, so it points at the number itself.
    const auto object = [&](const QByteArray& body) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    const int pages = int(jpegs.size());
    object("<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray kids;
    // Objects 1 and 2 are the catalog and page tree, then each page takes three: page 0 has 3
    // (page), 4 (drawing) and 5 (image), page 1 has 6, 7 and 8.
    for (int i = 0; i < pages; ++i)
        kids += QByteArray::number(3 + 3 * i) + " 0 R ";
    object("<< /Type /Pages /Count " + QByteArray::number(pages) + " /Kids [" + kids + "] >>");
    // 576 points are 8 inches. The height keeps the shape in whole points: 3000 by 2000 pixels
    // gives 384. `width` must not be 0.
    const QByteArray drawn = "q 576 0 0 " + QByteArray::number(576 * height / width) + " 18 100 cm /Im Do Q";
    for (int i = 0; i < pages; ++i) {
        const QByteArray first = QByteArray::number(3 + 3 * i);
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents " + QByteArray::number(4 + 3 * i)
            + " 0 R /Resources << /XObject << /Im " + QByteArray::number(5 + 3 * i) + " 0 R >> >> >>");
        object("<< /Length " + QByteArray::number(drawn.size()) + " >>\nstream\n" + drawn + "\nendstream");
        object("<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(width) + " /Height "
            + QByteArray::number(height) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length "
            + QByteArray::number(jpegs.at(i).size()) + " >>\nstream\n" + jpegs.at(i) + "\nendstream");
    }
    const qsizetype xref = pdf.size();
    // The extra entry is number 0, the head of the free list. Each entry must be exactly 20 bytes
    // long, hence the padding and the space before the newline.
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size();
}

} // namespace quon::test
