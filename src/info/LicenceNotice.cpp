/*
 * Builds the licence notice as one string from a list of lines. LicenceNotice starts with the icon
 * credits, appends the lists returned by the two licence helpers and then the trademark notices,
 * and joins everything at the end. An entry is one output line or a whole unwrapped paragraph, and
 * an empty QString is a blank line. The entries hold no line breaks of their own, so the separator
 * is decided in a single place.
 */
#include "info/LicenceNotice.h"

#include <QStringList>

#include "BuildConfig.h"

namespace Zafo {

namespace {

// Shared by both licence texts, so the notice cannot differ between them. It is read with
// fromLatin1, which is exact as long as the text stays plain ASCII; any other character, stored as
// UTF-8, would come out as two or more wrong ones.
const char* const IconCopyright = "Copyright (c) 2014 Waybury";

QStringList mitLicense() {
  // Adjacent literals inside one QStringLiteral are joined by the compiler into a single
  // paragraph. A piece that continues on the next source line therefore ends in a space; without
  // it two words would run together. The comma after the closing bracket is what starts a new line
  // of the notice.
  return {
      QStringLiteral("The MIT License (MIT)"),
      QString(),
      QString::fromLatin1(IconCopyright),
      QString(),
      QStringLiteral(
          "Permission is hereby granted, free of charge, to any person obtaining a copy of this "
          "software and associated documentation files (the \"Software\"), to deal in the "
          "Software without restriction, including without limitation the rights to use, copy, "
          "modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, "
          "and to permit persons to whom the Software is furnished to do so, subject to the "
          "following conditions:"),
      QString(),
      QStringLiteral("The above copyright notice and this permission notice shall be included in "
                     "all copies or substantial portions of the Software."),
      QString(),
      QStringLiteral(
          "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR "
          "IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR "
          "A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT "
          "HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF "
          "CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE "
          "OR THE USE OR OTHER DEALINGS IN THE SOFTWARE."),
  };
}

QStringList openFontLicense() {
  // The numbers 1) to 5) are typed into the paragraphs, so the order of these entries has to match
  // them by hand.
  return {
      QStringLiteral("SIL OPEN FONT LICENSE Version 1.1"),
      QString(),
      QString::fromLatin1(IconCopyright),
      QString(),
      QStringLiteral("PREAMBLE"),
      QStringLiteral(
          "The goals of the Open Font License (OFL) are to stimulate worldwide development of "
          "collaborative font projects, to support the font creation efforts of academic and "
          "linguistic communities, and to provide a free and open framework in which fonts may "
          "be shared and improved in partnership with others."),
      QString(),
      QStringLiteral(
          "The OFL allows the licensed fonts to be used, studied, modified and redistributed "
          "freely as long as they are not sold by themselves. The fonts, including any "
          "derivative works, can be bundled, embedded, redistributed and/or sold with any "
          "software provided that any reserved names are not used by derivative works. The "
          "fonts and derivatives, however, cannot be released under any other type of license. "
          "The requirement for fonts to remain under this license does not apply to any "
          "document created using the fonts or their derivatives."),
      QString(),
      QStringLiteral("DEFINITIONS"),
      QStringLiteral(
          "\"Font Software\" refers to the set of files released by the Copyright Holder(s) "
          "under this license and clearly marked as such. This may include source files, build "
          "scripts and documentation."),
      QString(),
      QStringLiteral("\"Reserved Font Name\" refers to any names specified as such after the "
                     "copyright statement(s)."),
      QString(),
      QStringLiteral("\"Original Version\" refers to the collection of Font Software components "
                     "as distributed by the Copyright Holder(s)."),
      QString(),
      QStringLiteral(
          "\"Modified Version\" refers to any derivative made by adding to, deleting, or "
          "substituting -- in part or in whole -- any of the components of the Original "
          "Version, by changing formats or by porting the Font Software to a new environment."),
      QString(),
      QStringLiteral("\"Author\" refers to any designer, engineer, programmer, technical writer "
                     "or other person who contributed to the Font Software."),
      QString(),
      QStringLiteral("PERMISSION & CONDITIONS"),
      QStringLiteral(
          "Permission is hereby granted, free of charge, to any person obtaining a copy of the "
          "Font Software, to use, study, copy, merge, embed, modify, redistribute, and sell "
          "modified and unmodified copies of the Font Software, subject to the following "
          "conditions:"),
      QString(),
      QStringLiteral("1) Neither the Font Software nor any of its individual components, in "
                     "Original or Modified Versions, may be sold by itself."),
      QString(),
      QStringLiteral(
          "2) Original or Modified Versions of the Font Software may be bundled, redistributed "
          "and/or sold with any software, provided that each copy contains the above copyright "
          "notice and this license. These can be included either as stand-alone text files, "
          "human-readable headers or in the appropriate machine-readable metadata fields within "
          "text or binary files as long as those fields can be easily viewed by the user."),
      QString(),
      QStringLiteral(
          "3) No Modified Version of the Font Software may use the Reserved Font Name(s) unless "
          "explicit written permission is granted by the corresponding Copyright Holder. This "
          "restriction only applies to the primary font name as presented to the users."),
      QString(),
      QStringLiteral(
          "4) The name(s) of the Copyright Holder(s) or the Author(s) of the Font Software "
          "shall not be used to promote, endorse or advertise any Modified Version, except to "
          "acknowledge the contribution(s) of the Copyright Holder(s) and the Author(s) or with "
          "their explicit written permission."),
      QString(),
      QStringLiteral(
          "5) The Font Software, modified or unmodified, in part or in whole, must be "
          "distributed entirely under this license, and must not be distributed under any "
          "other license. The requirement for fonts to remain under this license does not apply "
          "to any document created using the Font Software."),
      QString(),
      QStringLiteral("TERMINATION"),
      QStringLiteral("This license becomes null and void if any of the above conditions are not "
                     "met."),
      QString(),
      QStringLiteral("DISCLAIMER"),
      QStringLiteral(
          "THE FONT SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR "
          "IMPLIED, INCLUDING BUT NOT LIMITED TO ANY WARRANTIES OF MERCHANTABILITY, FITNESS FOR "
          "A PARTICULAR PURPOSE AND NONINFRINGEMENT OF COPYRIGHT, PATENT, TRADEMARK, OR OTHER "
          "RIGHT. IN NO EVENT SHALL THE COPYRIGHT HOLDER BE LIABLE FOR ANY CLAIM, DAMAGES OR "
          "OTHER LIABILITY, INCLUDING ANY GENERAL, SPECIAL, INDIRECT, INCIDENTAL, OR "
          "CONSEQUENTIAL DAMAGES, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING "
          "FROM, OUT OF THE USE OR INABILITY TO USE THE FONT SOFTWARE OR FROM OTHER DEALINGS IN "
          "THE FONT SOFTWARE."),
  };
}

}  // namespace

// Puts the parts together in a fixed order. The credits say twice that the licence texts follow
// below, so both helpers' lists must be appended after them. The whole text is built anew on each
// call.
QString LicenceNotice() {
  // The repository address comes from the build configuration as UTF-8 bytes, hence fromUtf8. The
  // two licence links are written in Markdown, which a plain text view shows literally. The list
  // ends in an empty entry, which leaves one blank line between the heading of the licence texts
  // and the first of them.
  QStringList lines = {
      QStringLiteral("#########"),
      QStringLiteral("# License #"),
      QStringLiteral("#########"),
      QString(),
      QStringLiteral("Benutze Icons von:"),
      QString(),
      QStringLiteral("Open Iconic v1.1.1"),
      QString::fromUtf8(BuildConfig::IconSetRepository),
      QString(),
      QStringLiteral("### Icons"),
      QString(),
      QStringLiteral("All code (including SVG markup) in Open Iconic is licensed under the "
                     "[MIT License](https://opensource.org/licenses/MIT). Siehe unten."),
      QString(),
      QStringLiteral("### Fonts"),
      QString(),
      QStringLiteral("All fonts in Open Iconic are licensed under the "
                     "[SIL Open Font License](https://scripts.sil.org/OFL). Siehe unten."),
      QString(),
      QString(),
      QStringLiteral("Lizenztexte"),
      QString(),
  };
  lines += mitLicense();
  // Two empty entries give two blank lines: after joining, three CR LF pairs stand between the
  // last MIT paragraph and the title of the font licence.
  lines += {QString(), QString()};
  lines += openFontLicense();
  // Three blank lines, one more than between the two licences, set off the trademark part.
  lines += {QString(), QString(), QString()};
  // The umlauts in these literals become UTF-16 at compile time, so the compiler must read the
  // source in the encoding it is saved in, or they come out wrong.
  lines += {
      QStringLiteral("#######################"),
      QStringLiteral("# Produkt- & Firmennamen:   #"),
      QStringLiteral("#######################"),
      QString(),
      QStringLiteral("Android is a trademark of Google LLC."),
      QString(),
      QStringLiteral("Google Play und das Google Play-Logo sind Marken von Google LLC."),
      QString(),
      QStringLiteral("Microsoft und Windows sind eingetragene Marken der Microsoft Corporation in "
                     "den USA und/oder anderen Ländern. Andere Produkt- und Firmennamen können "
                     "Marken ihrer jeweiligen Inhaber sein."),
      QString(),
      QStringLiteral("Apple, the Apple logo, iPhone, and iPad are trademarks of Apple Inc., "
                     "registered in the U.S. and other countries. App Store is a service mark "
                     "of Apple Inc."),
  };
  // join puts CR LF between entries and none after the last one, so the notice ends with its final
  // sentence. The entries "a", "" and "b" give a, CR LF, CR LF, b, which shows as one blank line.
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace Zafo
