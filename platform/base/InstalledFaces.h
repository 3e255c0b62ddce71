#pragma once
// The font faces that the window's layout and the receipt name, and the installed fonts that
// stand in for them here (fonts-wqy-microhei, fonts-arphic-uming).

// The Song face, in which the receipt is drawn: a Chinese character exactly twice as wide as
// a Latin one.
inline constexpr const char* kSongFace = "AR PL UMing CN";

struct FaceSubstitute {
    const char* named; // UTF-8
    const char* installed;
};

inline constexpr FaceSubstitute kFaceSubstitutes[] = {
    {"MS Sans Serif", "WenQuanYi Micro Hei"},
    {"宋体", kSongFace},
};
