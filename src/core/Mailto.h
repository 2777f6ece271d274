// mailto: addresses: their parts percent-encoded in UTF-8 by RFC 6068, and the CR LF line
// ends a mail body is written with.
#pragma once

#include <QString>

namespace Zafo {

// UTF-8 octets of text; every octet other than an ASCII letter or digit and
// - . _ ~ ! $ ' ( ) * + , ; : @ is written as %XX with upper-case hex digits.
QString MailtoEncode(const QString& text);

// Every line ending (CR LF, lone CR, lone LF) of text replaced by one CR LF.
QString WithCrLfLineEnds(const QString& text);

// "mailto:" + address, then "?subject=" + subject and "&body=" + body for the parts that
// are not empty (the first present part after "?"), each part percent-encoded by
// MailtoEncode: "?", "&", "#" or a blank in any of them cannot change how the address is
// read. The body is taken as given (line ends already CR LF).
QString MailtoUrl(const QString& address, const QString& subject, const QString& body);

// The mailto: address that a link of a web page may hand to the mail program: the link's
// addresses and its to, cc, subject and body fields in their order, each value decoded and
// percent-encoded again by MailtoEncode. Every other field (attach, bcc, any header) and a
// fragment are left out, so a page can neither attach a file nor add a hidden recipient.
// link is a mailto: address in its encoded form; field names count in any case.
QString MailtoForMailProgram(const QString& link);

}  // namespace Zafo
