#pragma once

// CSV text read back with libcsv in strict mode, so that what the program
// writes is checked by a parser other than its own.

#include <gtest/gtest.h>

#include <csv.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zt::testing {

using Record = std::vector<std::string>;

inline std::vector<Record> ParseCsv(const std::string& text) {
    struct Reader {
        std::vector<Record> Records;
        Record Current;
    } reader;
    csv_parser parser{};
    EXPECT_EQ(csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI), 0);
    const auto field = [](void* data, std::size_t length, void* context) {
        static_cast<Reader*>(context)->Current.emplace_back(static_cast<const char*>(data), length);
    };
    const auto record = [](int, void* context) {
        auto* r = static_cast<Reader*>(context);
        r->Records.push_back(std::move(r->Current));
        r->Current.clear();
    };
    EXPECT_EQ(csv_parse(&parser, text.data(), text.size(), field, record, &reader), text.size())
        << csv_strerror(csv_error(&parser));
    EXPECT_EQ(csv_fini(&parser, field, record, &reader), 0);
    csv_free(&parser);
    return reader.Records;
}

}  // namespace zt::testing
