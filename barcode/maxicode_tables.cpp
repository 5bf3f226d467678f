#include "barcode/maxicode_tables.h"

#include <array>

namespace {

constexpr int F = -1; // a function codeword, no character

// The characters of each set by codeword value. FS, GS and RS are 28, 29
// and 30 in every set but E, which puts them at 32 to 34 to make room for
// its control characters.
constexpr std::array<std::array<int, 64>, MaxicodeSetCount> kSets{{
    // A: CR, capitals, digits and common punctuation
    {13,   'A',  'B',  'C',  'D',  'E',  'F',  'G',  'H',  'I',  'J',  'K',  'L',  'M',  'N',  'O',
     'P',  'Q',  'R',  'S',  'T',  'U',  'V',  'W',  'X',  'Y',  'Z',  F,    0x1C, 0x1D, 0x1E, F,
     ' ',  F,    '"',  '#',  '$',  '%',  '&',  '\'', '(',  ')',  '*',  '+',  ',',  '-',  '.',  '/',
     '0',  '1',  '2',  '3',  '4',  '5',  '6',  '7',  '8',  '9',  ':',  F,    F,    F,    F,    F},
    // B: lower case and the rest of printable ASCII
    {'`',  'a',  'b',  'c',  'd',  'e',  'f',  'g',  'h',  'i',  'j',  'k',  'l',  'm',  'n',  'o',
     'p',  'q',  'r',  's',  't',  'u',  'v',  'w',  'x',  'y',  'z',  F,    0x1C, 0x1D, 0x1E, F,
     '{',  F,    '}',  '~',  0x7F, ';',  '<',  '=',  '>',  '?',  '[',  '\\', ']',  '^',  '_',  ' ',
     ',',  '.',  '/',  ':',  '@',  '!',  '|',  F,    F,    F,    F,    F,    F,    F,    F,    F},
    // C: upper case Latin-1 letters and signs, 0x80 to 0x89
    {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,
     0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, F,    0x1C, 0x1D, 0x1E, F,
     0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xAA, 0xAC, 0xB1, 0xB2, 0xB3, 0xB5, 0xB9, 0xBA, 0xBC, 0xBD, 0xBE,
     0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, F,    ' ',  F,    F,    F,    F},
    // D: lower case Latin-1 letters and signs, 0x8A to 0x94
    {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,
     0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, F,    0x1C, 0x1D, 0x1E, F,
     0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 0xA1, 0xA8, 0xAB, 0xAF, 0xB0, 0xB4, 0xB7, 0xB8, 0xBB, 0xBF, 0x8A,
     0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x91, 0x92, 0x93, 0x94, F,    ' ',  F,    F,    F,    F},
    // E: control characters, the remaining Latin-1 signs, 0x95 to 0x9F
    {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, F,    F,    F,    0x1B, F,
     0x1C, 0x1D, 0x1E, 0x1F, 0x9F, 0xA0, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA9, 0xAD, 0xAE, 0xB6,
     0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, F,    ' ',  F,    F,    F,    F},
}};

// kSets inverted: the value of each byte in each set, -1 when absent.
constexpr std::array<std::array<signed char, 256>, MaxicodeSetCount> kValues = [] {
    std::array<std::array<signed char, 256>, MaxicodeSetCount> values{};
    for (auto& set : values)
        set.fill(-1);
    for (int s = 0; s < MaxicodeSetCount; ++s) {
        for (int v = 0; v < 64; ++v) {
            if (kSets[s][v] >= 0)
                values[s][kSets[s][v]] = static_cast<signed char>(v);
        }
    }
    return values;
}();

// The module map, row by row (each row split over two lines).
constexpr int kModules[MaxicodeRows][MaxicodeColumns] = {
    {122, 121, 128, 127, 134, 133, 140, 139, 146, 145, 152, 151, 158, 157, 164,  // 0
     163, 170, 169, 176, 175, 182, 181, 188, 187, 194, 193, 200, 199,  -1,  -1},
    {124, 123, 130, 129, 136, 135, 142, 141, 148, 147, 154, 153, 160, 159, 166,  // 1
     165, 172, 171, 178, 177, 184, 183, 190, 189, 196, 195, 202, 201, 817,   0},
    {126, 125, 132, 131, 138, 137, 144, 143, 150, 149, 156, 155, 162, 161, 168,  // 2
     167, 174, 173, 180, 179, 186, 185, 192, 191, 198, 197, 204, 203, 819, 818},
    {284, 283, 278, 277, 272, 271, 266, 265, 260, 259, 254, 253, 248, 247, 242,  // 3
     241, 236, 235, 230, 229, 224, 223, 218, 217, 212, 211, 206, 205, 820,   0},
    {286, 285, 280, 279, 274, 273, 268, 267, 262, 261, 256, 255, 250, 249, 244,  // 4
     243, 238, 237, 232, 231, 226, 225, 220, 219, 214, 213, 208, 207, 822, 821},
    {288, 287, 282, 281, 276, 275, 270, 269, 264, 263, 258, 257, 252, 251, 246,  // 5
     245, 240, 239, 234, 233, 228, 227, 222, 221, 216, 215, 210, 209, 823,   0},
    {290, 289, 296, 295, 302, 301, 308, 307, 314, 313, 320, 319, 326, 325, 332,  // 6
     331, 338, 337, 344, 343, 350, 349, 356, 355, 362, 361, 368, 367, 825, 824},
    {292, 291, 298, 297, 304, 303, 310, 309, 316, 315, 322, 321, 328, 327, 334,  // 7
     333, 340, 339, 346, 345, 352, 351, 358, 357, 364, 363, 370, 369, 826,   0},
    {294, 293, 300, 299, 306, 305, 312, 311, 318, 317, 324, 323, 330, 329, 336,  // 8
     335, 342, 341, 348, 347, 354, 353, 360, 359, 366, 365, 372, 371, 828, 827},
    {410, 409, 404, 403, 398, 397, 392, 391,  80,  79,  -1,  -1,  14,  13,  38,  // 9
      37,   3,   0,  45,  44, 110, 109, 386, 385, 380, 379, 374, 373, 829,   0},
    {412, 411, 406, 405, 400, 399, 394, 393,  82,  81,  41,  -1,  16,  15,  40,  // 10
      39,   4,   0,   0,  46, 112, 111, 388, 387, 382, 381, 376, 375, 831, 830},
    {414, 413, 408, 407, 402, 401, 396, 395,  84,  83,  42,   0,   0,   0,   0,  // 11
       0,   6,   5,  48,  47, 114, 113, 390, 389, 384, 383, 378, 377, 832,   0},
    {416, 415, 422, 421, 428, 427, 104, 103,  56,  55,  17,   0,   0,   0,   0,  // 12
       0,   0,   0,  21,  20,  86,  85, 434, 433, 440, 439, 446, 445, 834, 833},
    {418, 417, 424, 423, 430, 429, 106, 105,  58,  57,   0,   0,   0,   0,   0,  // 13
       0,   0,   0,  23,  22,  88,  87, 436, 435, 442, 441, 448, 447, 835,   0},
    {420, 419, 426, 425, 432, 431, 108, 107,  60,  59,   0,   0,   0,   0,   0,  // 14
       0,   0,   0,   0,  24,  90,  89, 438, 437, 444, 443, 450, 449, 837, 836},
    {482, 481, 476, 475, 470, 469,  49,  -1,  31,   0,   0,   0,   0,   0,   0,  // 15
       0,   0,   0,   0,   1,  54,  53, 464, 463, 458, 457, 452, 451, 838,   0},
    {484, 483, 478, 477, 472, 471,  50,   0,  -1,   0,   0,   0,   0,   0,   0,  // 16
       0,   0,   0,   0,   0,  -1,   0, 466, 465, 460, 459, 454, 453, 840, 839},
    {486, 485, 480, 479, 474, 473,  52,  51,  32,   0,   0,   0,   0,   0,   0,  // 17
       0,   0,   0,   0,   2,  -1,  43, 468, 467, 462, 461, 456, 455, 841,   0},
    {488, 487, 494, 493, 500, 499,  98,  97,  62,  61,   0,   0,   0,   0,   0,  // 18
       0,   0,   0,   0,  27,  92,  91, 506, 505, 512, 511, 518, 517, 843, 842},
    {490, 489, 496, 495, 502, 501, 100,  99,  64,  63,   0,   0,   0,   0,   0,  // 19
       0,   0,   0,  29,  28,  94,  93, 508, 507, 514, 513, 520, 519, 844,   0},
    {492, 491, 498, 497, 504, 503, 102, 101,  66,  65,  18,   0,   0,   0,   0,  // 20
       0,   0,   0,  19,  30,  96,  95, 510, 509, 516, 515, 522, 521, 846, 845},
    {560, 559, 554, 553, 548, 547, 542, 541,  74,  73,  33,   0,   0,   0,   0,  // 21
       0,   0,  11,  68,  67, 116, 115, 536, 535, 530, 529, 524, 523, 847,   0},
    {562, 561, 556, 555, 550, 549, 544, 543,  76,  75,  -1,   0,   8,   7,  36,  // 22
      35,  12,  -1,  70,  69, 118, 117, 538, 537, 532, 531, 526, 525, 849, 848},
    {564, 563, 558, 557, 552, 551, 546, 545,  78,  77,  -1,  34,  10,   9,  26,  // 23
      25,   0,  -1,  72,  71, 120, 119, 540, 539, 534, 533, 528, 527, 850,   0},
    {566, 565, 572, 571, 578, 577, 584, 583, 590, 589, 596, 595, 602, 601, 608,  // 24
     607, 614, 613, 620, 619, 626, 625, 632, 631, 638, 637, 644, 643, 852, 851},
    {568, 567, 574, 573, 580, 579, 586, 585, 592, 591, 598, 597, 604, 603, 610,  // 25
     609, 616, 615, 622, 621, 628, 627, 634, 633, 640, 639, 646, 645, 853,   0},
    {570, 569, 576, 575, 582, 581, 588, 587, 594, 593, 600, 599, 606, 605, 612,  // 26
     611, 618, 617, 624, 623, 630, 629, 636, 635, 642, 641, 648, 647, 855, 854},
    {728, 727, 722, 721, 716, 715, 710, 709, 704, 703, 698, 697, 692, 691, 686,  // 27
     685, 680, 679, 674, 673, 668, 667, 662, 661, 656, 655, 650, 649, 856,   0},
    {730, 729, 724, 723, 718, 717, 712, 711, 706, 705, 700, 699, 694, 693, 688,  // 28
     687, 682, 681, 676, 675, 670, 669, 664, 663, 658, 657, 652, 651, 858, 857},
    {732, 731, 726, 725, 720, 719, 714, 713, 708, 707, 702, 701, 696, 695, 690,  // 29
     689, 684, 683, 678, 677, 672, 671, 666, 665, 660, 659, 654, 653, 859,   0},
    {734, 733, 740, 739, 746, 745, 752, 751, 758, 757, 764, 763, 770, 769, 776,  // 30
     775, 782, 781, 788, 787, 794, 793, 800, 799, 806, 805, 812, 811, 861, 860},
    {736, 735, 742, 741, 748, 747, 754, 753, 760, 759, 766, 765, 772, 771, 778,  // 31
     777, 784, 783, 790, 789, 796, 795, 802, 801, 808, 807, 814, 813, 862,   0},
    {738, 737, 744, 743, 750, 749, 756, 755, 762, 761, 768, 767, 774, 773, 780,  // 32
     779, 786, 785, 792, 791, 798, 797, 804, 803, 810, 809, 816, 815, 864, 863},
};

} // namespace

int MaxicodeSetCharacter(int set, int value)
{
    if (set < 0 || set >= MaxicodeSetCount || value < 0 || value >= 64)
        return -1;
    return kSets[set][value];
}

int MaxicodeCharacterValue(int set, unsigned char byte)
{
    if (set < 0 || set >= MaxicodeSetCount)
        return -1;
    return kValues[set][byte];
}

int MaxicodePrimarySet(unsigned char byte)
{
    for (int s = 0; s < MaxicodeSetCount; ++s) {
        if (kValues[s][byte] >= 0)
            return s;
    }
    return MaxicodeSetE; // not reached: the sets cover every byte
}

int MaxicodeModule(int row, int column)
{
    if (row < 0 || row >= MaxicodeRows || column < 0 || column >= MaxicodeColumns)
        return 0;
    return kModules[row][column];
}

namespace {

// The module map as places in the codewords' bits spread one a byte (bit
// n - 1 at place n - 1), with two more places after the 864 bits: one
// always light and one always dark for the fixed modules.
constexpr int kBits = 144 * 6;
constexpr auto kPlaces = [] {
    std::array<std::uint16_t, MaxicodeRows * MaxicodeColumns> places{};
    for (int row = 0; row < MaxicodeRows; ++row) {
        for (int column = 0; column < MaxicodeColumns; ++column) {
            const int module = kModules[row][column];
            places[static_cast<size_t>(row * MaxicodeColumns + column)] =
                static_cast<std::uint16_t>(module > 0 ? module - 1 : module == 0 ? kBits : kBits + 1);
        }
    }
    return places;
}();

} // namespace

void MaxicodeLayModules(std::span<const int, 144> codewords,
                        std::span<std::uint8_t, MaxicodeRows * MaxicodeColumns> modules)
{
    std::array<std::uint8_t, kBits + 2> bits{};
    for (size_t word = 0; word < codewords.size(); ++word) {
        const unsigned value = static_cast<unsigned>(codewords[word]);
        std::uint8_t* const out = bits.data() + word * 6;
        for (int bit = 0; bit < 6; ++bit)
            out[bit] = static_cast<std::uint8_t>((value >> (5 - bit)) & 1u);
    }
    bits[kBits + 1] = 1;
    for (size_t k = 0; k < modules.size(); ++k)
        modules[k] = bits[kPlaces[k]];
}
