// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace quadrivo {

// The compiled place index as stored, little-endian:
//
//   "QPLI"                 magic
//   u16 version            kPlaceFileVersion
//   u8 n, n bytes          the sources the generator read, UTF-8
//   u8 states              1 to 255, then per state:
//     u8 n, n bytes        its name (UTF-8)
//     2 bytes              its country's ISO code, "IN" or "NP" (A to Z)
//   u32 places             then per place:
//     i32 latitude         [1e-5 degree north, WGS 84]
//     i32 longitude        [1e-5 degree east, WGS 84]
//     u8 state             index into the states
//     u8 rank              PlaceRank
//     u32 population       0 where the source gives none
//     u8 n, n bytes        the name as the source writes it (UTF-8)
//     u8 alternates        then per alternate name: u8 n, n bytes (UTF-8)
//
// and nothing after the last place. Coordinates are whole hundred-thousandths of a degree
// because that is the source's own precision, so the file holds them exactly.
inline constexpr uint16_t kPlaceFileVersion = 2;

// What a place is the seat of, from its GeoNames feature code.
enum class PlaceRank : uint8_t {
    Place = 0,        // PPL and the rest
    Seat = 1,         // seat of a district or smaller division (PPLA2 to PPLA5)
    StateCapital = 2, // PPLA
    Capital = 3,      // PPLC
};
inline constexpr uint8_t kPlaceRankMax = 3;

// Every stored place lies on the index map.
inline constexpr int32_t kPlaceLatitudeMinE5 = 4'00000;
inline constexpr int32_t kPlaceLatitudeMaxE5 = 40'00000;
inline constexpr int32_t kPlaceLongitudeMinE5 = 64'00000;
inline constexpr int32_t kPlaceLongitudeMaxE5 = 100'00000;

struct PlaceRecord {
    QString name;            // "Dārjiling"
    uint8_t state = 0;       // index into PlaceFile::states
    int32_t latitudeE5 = 0;  // [1e-5 degree north]
    int32_t longitudeE5 = 0; // [1e-5 degree east]
    PlaceRank rank = PlaceRank::Place;
    uint32_t population = 0; // 0 when not known
    // Other names people use, former, English and Devanagari ("Darjeeling", "दार्जिलिंग");
    // the first in Devanagari is the one shown in Hindi.
    std::vector<QString> alternates;
};

struct PlaceFile {
    QString source;                 // what the data was made from, with versions
    std::vector<QString> states;    // state names
    std::vector<QString> countries; // ISO code of each state's country: "IN", "NP"
    std::vector<PlaceRecord> places;
};

// The bytes of a place file. Texts longer than 255 bytes in UTF-8, more than 255 states or
// alternates of a place, a country that is not two capitals A to Z, or a state index or rank out
// of range make no file: the result is empty and error says why.
std::vector<uint8_t> encodePlaceFile(const PlaceFile &file, QString *error = nullptr);

// Reads a place file, checking every length and value against the bytes there are: a wrong
// magic or version, a text that runs past the end or is not UTF-8, an empty name, a control
// character, a country that is not two capitals, a state index, rank or coordinate out of range, a
// count that the bytes cannot hold or bytes left over refuse the whole file. On refusal out is left
// empty and error says why.
bool readPlaceFile(std::span<const uint8_t> data, PlaceFile &out, QString *error = nullptr);

} // namespace quadrivo
