/*
 * Decides whether one dotted version text is newer than another. Both texts are trimmed, checked
 * and split into four digit strings, which are compared from the left until the first difference
 * settles the answer. The numbers stay text throughout, so a number of any length compares without
 * overflow.
 */
#include "core/VersionRule.h"

#include <QStringList>
#include <optional>

namespace Zafo {
namespace {

QString trimmed(const QString& text) {
  QString t = text;
  while (!t.isEmpty() && (t.front() == QChar(0xFEFF) || t.front().isSpace())) t.remove(0, 1);
  while (!t.isEmpty() && (t.back() == QChar(0xFEFF) || t.back().isSpace())) t.chop(1);
  return t;
}

// The numbers of a valid version text without their leading zeros, or nothing.
std::optional<QStringList> parse(const QString& text) {
  // Splitting keeps empty parts, so "", "1..2" and "1." each yield an empty part and are refused
  // below.
  const QStringList parts = text.split(QLatin1Char('.'));
  if (parts.size() < 1 || parts.size() > 4) return std::nullopt;
  QStringList numbers;
  for (const QString& part : parts) {
    if (part.isEmpty()) return std::nullopt;
    for (QChar c : part)
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    qsizetype first = 0;
    while (first < part.size() - 1 && part[first] == QLatin1Char('0')) ++first;
    numbers.append(part.mid(first));
  }
  while (numbers.size() < 4) numbers.append(QStringLiteral("0"));
  return numbers;
}

// Compares two numbers written without leading zeros, of any length.
int compareNumbers(const QString& a, const QString& b) {
  // With no leading zeros the longer number is the larger: "10" beats "9", though as text it sorts
  // first.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return QString::compare(a, b);
}

}  // namespace

VersionAnswer CompareVersionAnswer(const QString& serverText, const QString& ownVersion) {
  VersionAnswer answer;
  const QString server = trimmed(serverText);
  const auto theirs = parse(server);
  const auto ours = parse(trimmed(ownVersion));
  if (!theirs || !ours) return answer;
  answer.version = server;
  answer.kind = VersionAnswer::NotNewer;
  for (int i = 0; i < 4; ++i) {
    const int c = compareNumbers((*theirs)[i], (*ours)[i]);
    if (c != 0) {
      if (c > 0) answer.kind = VersionAnswer::Newer;
      break;
    }
  }
  return answer;
}

}  // namespace Zafo
