// Writes the pseudo-language: every text of a .ts file "translated" so that
// a glance tells a translated text from one the program forgot to mark.
// Each letter is accented, each line grows by 40 % (the room a longer
// language takes), and each text is bracketed: "[Ŝéţ Þŕéçîšîóñ ~~~~]".
// What the program fills in or reads stays as it is: the numbered places
// (%1), the mnemonic's letter after "&" (so Alt still reaches it), and the
// line breaks.
//
//   vorn_pseudo_translation <any .ts file of the program> <out .ts>

#include <cmath>
#include <cstdio>

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

QChar Accented(QChar c) {
    static const QString lower = QStringLiteral("áƀçðéƒĝĥîĵķļɱñóþǫŕšţûṽŵẋýž");
    static const QString upper = QStringLiteral("ÁƁÇÐÉƑĜĤÎĴĶĻṀÑÓÞǪŔŠŢÛṼŴẊÝŽ");
    if (c >= u'a' && c <= u'z')
        return lower[c.unicode() - u'a'];
    if (c >= u'A' && c <= u'Z')
        return upper[c.unicode() - u'A'];
    return c;
}

QString PseudoLine(const QString& line) {
    QString out;
    int letters = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'%' && i + 1 < line.size() && line[i + 1].isDigit()) {
            out += c;
            while (i + 1 < line.size() && line[i + 1].isDigit())
                out += line[++i];
            continue;
        }
        if (c == u'&' && i + 1 < line.size()) {
            out += c;
            out += line[++i]; // the mnemonic's letter, or the second "&" of "&&"
            continue;
        }
        out += Accented(c);
        if (c.isLetterOrNumber())
            ++letters;
    }
    const auto grow = static_cast<qsizetype>(std::ceil(0.4 * static_cast<double>(line.size())));
    if (letters > 0 && grow > 0)
        out += u' ' + QString(grow - 1 > 0 ? grow - 1 : 1, u'~');
    return out;
}

QString Pseudo(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = PseudoLine(line);
    return u'[' + lines.join(u'\n') + u']';
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vorn_pseudo_translation <in.ts> <out.ts>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "vorn_pseudo_translation: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader xml(&in);
    QXmlStreamWriter ts(&out);
    ts.setAutoFormatting(true);
    ts.writeStartDocument();
    ts.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    ts.writeStartElement(QStringLiteral("TS"));
    ts.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    ts.writeAttribute(QStringLiteral("language"), QStringLiteral("en_XA"));
    bool inContext = false;
    QString source;
    QString comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message") {
            ts.writeStartElement(QStringLiteral("message"));
            ts.writeTextElement(QStringLiteral("source"), source);
            if (!comment.isNull())
                ts.writeTextElement(QStringLiteral("comment"), comment);
            ts.writeTextElement(QStringLiteral("translation"), Pseudo(source));
            ts.writeEndElement();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            if (inContext)
                ts.writeEndElement();
            inContext = true;
            ts.writeStartElement(QStringLiteral("context"));
            ts.writeTextElement(QStringLiteral("name"), xml.readElementText());
        } else if (xml.name() == u"message") {
            source.clear();
            comment = QString();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            // The disambiguation, which tells two equal sources apart.
            comment = xml.readElementText();
        }
    }
    ts.writeEndDocument();
    if (xml.hasError()) {
        std::fprintf(stderr, "vorn_pseudo_translation: %s: %s\n", argv[1],
                     qPrintable(xml.errorString()));
        return 1;
    }
    return 0;
}
