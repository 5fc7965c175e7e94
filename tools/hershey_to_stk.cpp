// Converts Hershey fonts (".jhf") into the stroke-font format (".stk") of the strokefont library.
//
//   hershey_to_stk fixed|proportional OUTPUT.stk LATIN.jhf [JAPANESE.jhf]
//
// LATIN.jhf holds the printable ASCII characters 32..126 in order; they become the codes of the
// same value. With JAPANESE.jhf (the Hershey Japanese set) the output is a two-byte font whose
// kana and kanji sit at their Shift_JIS glyph codes, 256 + (ku - 1) * 94 + (ten - 1).

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

struct HersheyPoint {
    int x;  // relative to the glyph's centre
    int y;  // pointing down
};

struct HersheyGlyph {
    int left;
    int right;
    std::vector<std::vector<HersheyPoint>> strokes;
};

// A ".jhf" record: a 5-character number, a 3-character pair count, then the pairs (the first
// one the left and right side bearing), each coordinate a letter offset from 'R'; " R" lifts
// the pen. Long records may continue on the next line.
std::vector<HersheyGlyph> readJhf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<HersheyGlyph> glyphs;
    std::size_t i = 0;
    auto skipLineEnds = [&] {
        while (i < data.size() && (data[i] == '\n' || data[i] == '\r')) {
            ++i;
        }
    };
    skipLineEnds();
    while (i < data.size()) {
        if (i + 8 > data.size()) {
            throw std::runtime_error(path + ": truncated record");
        }
        const int pairs = std::stoi(data.substr(i + 5, 3));
        i += 8;
        std::vector<std::pair<char, char>> coordinates;
        while (static_cast<int>(coordinates.size()) < pairs) {
            skipLineEnds();
            if (i + 2 > data.size()) {
                throw std::runtime_error(path + ": truncated record");
            }
            coordinates.emplace_back(data[i], data[i + 1]);
            i += 2;
        }
        if (coordinates.empty()) {
            throw std::runtime_error(path + ": record without side bearings");
        }
        HersheyGlyph glyph{coordinates[0].first - 'R', coordinates[0].second - 'R', {}};
        bool penUp = true;
        for (std::size_t k = 1; k < coordinates.size(); ++k) {
            if (coordinates[k].first == ' ' && coordinates[k].second == 'R') {
                penUp = true;
                continue;
            }
            if (penUp) {
                glyph.strokes.emplace_back();
                penUp = false;
            }
            glyph.strokes.back().push_back(
                {coordinates[k].first - 'R', coordinates[k].second - 'R'});
        }
        glyphs.push_back(std::move(glyph));
        skipLineEnds();
    }
    return glyphs;
}

// JIS X 0208 places of the Hershey Japanese set, by glyph index; duplicates and placeholder
// glyphs of the set are left out.
struct JisPlace {
    int glyph;
    int ku;
    int ten;
};

std::vector<JisPlace> japanesePlaces() {
    std::vector<JisPlace> places = {
        {0, 1, 3},    {1, 1, 2},                                              // 。 、
        {2, 16, 76},  {3, 38, 92},  {4, 17, 63},  {5, 39, 15},  {6, 34, 71},  // 一 日 円 年 大
        {7, 25, 81},  {8, 31, 45},  {9, 37, 76},  {10, 35, 70}, {11, 43, 60},  // 国 人 東 中 本
        {12, 21, 94}, {13, 29, 48}, {14, 27, 94}, {15, 30, 69}, {16, 28, 52},  // 京 出 時 上 者
        {17, 29, 29}, {19, 38, 83}, {20, 27, 16}, {21, 27, 45}, {22, 24, 62},  // 十 二 三 四 五
        {23, 47, 27}, {24, 28, 23}, {25, 38, 94}, {26, 22, 69},                // 六 七 入 九
    };
    // Hiragana from glyph 33 on, in the set's order, as cells of row 4 (0: no place). The
    // katakana follow the same order 80 glyphs later, in row 5.
    // clang-format off
    const int kanaCells[] = {
        2, 4, 6, 8, 10,      11, 13, 15, 17, 19,  21, 23, 25, 27, 29,  31, 33, 36, 38, 40,
        42, 43, 44, 45, 46,  47, 50, 53, 56, 59,  62, 63, 64, 65, 66,  68, 0, 70, 0, 72,
        73, 74, 75, 76, 77,  79, 80, 0, 81, 82,   83, 0, 0, 0, 0,
        12, 14, 16, 18, 20,  22, 24, 26, 28, 30,  32, 34, 37, 39, 41,  48, 51, 54, 57, 60,
        49, 52, 55, 58, 61,
    };
    // clang-format on
    const int firstHiragana = 33;
    const int katakanaOffset = 80;
    for (int k = 0; k < static_cast<int>(std::size(kanaCells)); ++k) {
        if (kanaCells[k] != 0) {
            places.push_back({firstHiragana + k, 4, kanaCells[k]});
            places.push_back({firstHiragana + katakanaOffset + k, 5, kanaCells[k]});
        }
    }
    return places;
}

constexpr int kMaxX = 127;
constexpr int kMaxY = 255;

struct StkPoint {
    bool penDown;
    int x;
    int y;
};

struct StkGlyph {
    int advance = 0;
    std::vector<StkPoint> points;
};

// Places the glyphs (by code) in font units: y up from the lowest point of the font, x from
// the left side bearing (proportional) or from the leftmost point of the font (fixed pitch,
// which keeps the glyphs' centres aligned), all scaled by the largest factor that fits.
std::vector<StkGlyph> convert(const std::map<int, const HersheyGlyph*>& byCode, bool proportional) {
    int minX = INT_MAX;
    int maxX = INT_MIN;
    int minY = INT_MAX;
    int maxY = INT_MIN;
    int maxAdvance = 0;
    auto originOf = [&](const HersheyGlyph& g) { return proportional ? g.left : 0; };
    for (const auto& [code, glyph] : byCode) {
        maxAdvance = std::max(maxAdvance, glyph->right - glyph->left);
        for (const auto& stroke : glyph->strokes) {
            for (const HersheyPoint& p : stroke) {
                minX = std::min(minX, p.x - originOf(*glyph));
                maxX = std::max(maxX, p.x - originOf(*glyph));
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
        }
    }
    if (minX > maxX) {
        throw std::runtime_error("no points to convert");
    }
    // Ink left of the side bearing (italics, script) shifts every glyph right alike.
    const int shiftX = proportional ? std::max(0, -minX) : -minX;
    auto fits = [&](int scale) {
        return (maxX + shiftX) * scale <= kMaxX && (maxY - minY) * scale <= kMaxY &&
               (!proportional || maxAdvance * scale <= kMaxX);
    };
    int scale = 3;
    while (scale > 1 && !fits(scale)) {
        --scale;
    }
    if (!fits(scale)) {
        throw std::runtime_error("glyphs too large for the format");
    }
    std::vector<StkGlyph> glyphs(static_cast<std::size_t>(byCode.rbegin()->first + 1));
    for (const auto& [code, glyph] : byCode) {
        StkGlyph& out = glyphs[static_cast<std::size_t>(code)];
        if (proportional) {
            out.advance = (glyph->right - glyph->left) * scale;
        }
        for (const auto& stroke : glyph->strokes) {
            for (std::size_t k = 0; k < stroke.size(); ++k) {
                out.points.push_back({k > 0, (stroke[k].x - originOf(*glyph) + shiftX) * scale,
                                      (maxY - stroke[k].y) * scale});
            }
        }
    }
    return glyphs;
}

void writeStk(const std::string& path, bool proportional, const std::vector<StkGlyph>& glyphs) {
    std::size_t total = 0;
    for (const StkGlyph& g : glyphs) {
        // A reader keeps only the low byte of a glyph's point count.
        if (g.points.size() > 255) {
            throw std::runtime_error("a glyph has more than 255 points");
        }
        total += g.points.size();
    }
    std::ostringstream out;
    out << (proportional ? 500 : 300) << " 0 0 " << total << " " << glyphs.size() << "\n";
    for (const StkGlyph& g : glyphs) {
        out << g.points.size();
        if (proportional) {
            out << " " << g.advance;
        }
        for (const StkPoint& p : g.points) {
            out << (p.penDown ? " d " : " m ") << p.x << " " << p.y;
        }
        out << "\n";
    }
    std::ofstream file(path, std::ios::binary);
    file << out.str();
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

int run(int argc, char** argv) {
    if (argc < 4 || argc > 5 ||
        (std::string(argv[1]) != "fixed" && std::string(argv[1]) != "proportional")) {
        std::cerr << "usage: hershey_to_stk fixed|proportional OUTPUT.stk LATIN.jhf "
                     "[JAPANESE.jhf]\n";
        return 2;
    }
    const bool proportional = std::string(argv[1]) == "proportional";
    const std::vector<HersheyGlyph> latin = readJhf(argv[3]);
    const int firstCode = 32;
    const int lastCode = 126;
    if (static_cast<int>(latin.size()) < lastCode - firstCode + 1) {
        throw std::runtime_error(std::string(argv[3]) + ": fewer glyphs than printable ASCII");
    }
    std::map<int, const HersheyGlyph*> byCode;
    for (int code = firstCode; code <= lastCode; ++code) {
        byCode[code] = &latin[static_cast<std::size_t>(code - firstCode)];
    }
    std::vector<HersheyGlyph> japanese;
    if (argc == 5) {
        japanese = readJhf(argv[4]);
        for (const JisPlace& place : japanesePlaces()) {
            if (place.glyph >= static_cast<int>(japanese.size())) {
                throw std::runtime_error(std::string(argv[4]) + ": fewer glyphs than expected");
            }
            byCode[256 + (place.ku - 1) * 94 + (place.ten - 1)] =
                &japanese[static_cast<std::size_t>(place.glyph)];
        }
    }
    writeStk(argv[2], proportional, convert(byCode, proportional));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "hershey_to_stk: " << e.what() << "\n";
        return 1;
    }
}
