#include "about/maker.h"

namespace about {

namespace {
const std::string crlf = "\r\n";
}

std::string makerName() {
    return "Corvid Lane Software";
}

std::string ownershipNotice() {
    return "Copyright (C) 2026 Corvid Lane Software (a fictional maker).  All rights reserved.";
}

std::string captionNotice() {
    return "Made with care";
}

std::string companyText() {
    return makerName() + crlf + "1 Example Way" + crlf + "Suite 000" + crlf +
           "Nowhere Town, EX 00000" + crlf + crlf + "Orders:\t555-0100" + crlf +
           "International:\t555-0101" + crlf + "Fax:\t555-0102" + crlf + crlf + "On line:" + crlf +
           "     Web:\twww.example.com" + crlf + "     E-mail:\tgames@example.com" + crlf +
           "     Support:\tsupport@example.com";
}

std::string internetText() {
    return "Visit our web site for the latest versions of all our programs!" + crlf + crlf +
           "     https://www.example.com/";
}

} // namespace about
