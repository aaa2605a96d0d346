/*
 * Exercises audio clips from bytes to playable samples. Wave assembles small RIFF files in memory
 * through Put and PutTag, and the decoding tests hand them to AudioClip::Decode, expecting either
 * a clip with known values or null plus one logged reason. Clips built straight from samples are
 * checked through AudioClip::Create. The load test writes the same kinds of bytes into a temporary
 * assets folder and goes through the resource lookup, which it resets before the first load and
 * again at the end.
 */
#include "ToneOgg.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Engine {
namespace {
using Bytes = std::vector<std::uint8_t>;

// Appends the low size bytes of value, lowest byte first, as RIFF stores its numbers: 8000 is
// 0x1F40, so four bytes give 40 1F 00 00. Bits above size bytes are dropped. Size must not exceed
// 4, as a 32-bit value cannot be shifted by 32.
void Put(Bytes& bytes, const std::uint32_t value, const int size) {
	for (int i = 0; i < size; ++i) {
		bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
	}
}

// Reads exactly four characters and never looks for the terminator, so a tag must have at least
// four; "fmt " needs its trailing space.
void PutTag(Bytes& bytes, const char* tag) {
	for (int i = 0; i < 4; ++i) {
		bytes.push_back(static_cast<std::uint8_t>(tag[i]));
	}
}

// A RIFF WAVE file written field by field, as the format's layout gives it.
Bytes Wave(const std::uint16_t code, const int channels, const int frequency, const int bits, const Bytes& data) {
	// Built apart from the file because its length has to be written ahead of it; the six fields
	// add up to 16 bytes.
	Bytes fmt;
	Put(fmt, code, 2);
	Put(fmt, static_cast<std::uint32_t>(channels), 2);
	Put(fmt, static_cast<std::uint32_t>(frequency), 4);
	// Bytes per second, then bytes per frame: 16-bit stereo at 8000 Hz gives 32000 and 4. The
	// 4-bit mono case rounds down to 0 bytes per frame.
	Put(fmt, static_cast<std::uint32_t>(frequency * channels * bits / 8), 4);
	Put(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
	Put(fmt, static_cast<std::uint32_t>(bits), 2);
	Bytes file;
	PutTag(file, "RIFF");
	// Counts what follows this field: the WAVE tag, two chunk headers of 8 bytes and both chunk
	// bodies. Two data bytes give 4 + 8 + 16 + 8 + 2 = 38, in a file of 46 bytes.
	Put(file, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size()), 4);
	PutTag(file, "WAVE");
	PutTag(file, "fmt ");
	Put(file, static_cast<std::uint32_t>(fmt.size()), 4);
	file.insert(file.end(), fmt.begin(), fmt.end());
	PutTag(file, "data");
	Put(file, static_cast<std::uint32_t>(data.size()), 4);
	// The samples end the file, with no padding after an odd count, so cutting bytes off the end
	// cuts into the samples.
	file.insert(file.end(), data.begin(), data.end());
	return file;
}

// The four byte lists spell the same two stereo frames, (0.5, -0.5) and (0, full scale). In 8 bits
// the middle is 128, so 192 is 64 / 128 = 0.5; in 16 bits 0x4000 is 16384 / 32768 = 0.5.
TEST(AudioClipWav, EverySampleFormatDecodesToTheSameValues) {
	const struct Case {
		const char* Name;
		std::uint16_t Code;
		int Bits;
		Bytes Data;
	} cases[] = {
	    {"8-bit unsigned", 1, 8, {192, 64, 128, 255}},
	    {"16-bit", 1, 16, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x00, 0xFF, 0x7F}},
	    {"24-bit", 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x7F}},
	    {"32-bit float", 3, 32, {0, 0, 0, 0x3F, 0, 0, 0, 0xBF, 0, 0, 0, 0, 0, 0, 0x80, 0x3F}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		const std::shared_ptr<AudioClip> clip = AudioClip::Decode("Beep", Wave(c.Code, 2, 8000, c.Bits, c.Data));
		ASSERT_NE(clip, nullptr);
		EXPECT_EQ(clip->channels(), 2);
		EXPECT_EQ(clip->frequency(), 8000);
		// A clip's sample count is per channel: four values over two channels make 2, and the
		// length follows from that count.
		EXPECT_EQ(clip->samples(), 2);
		EXPECT_FLOAT_EQ(clip->length(), 2.0f / 8000.0f);
		ASSERT_EQ(clip->data().size(), 4u);
		EXPECT_NEAR(clip->data()[0], 0.5f, 1e-6f);
		EXPECT_NEAR(clip->data()[1], -0.5f, 1e-6f);
		EXPECT_NEAR(clip->data()[2], 0.0f, 1e-6f);
		// The 8-bit maximum decodes to 127 / 128, about 0.992, which is why this tolerance is far
		// wider than the others.
		EXPECT_NEAR(clip->data()[3], 1.0f, 0.01f) << "full scale, less one step for the integer formats";
	}
}

TEST(AudioClipWav, ACutShortDataChunkKeepsItsWholeFrames) {
	// Five bytes at two bytes per frame: two whole frames and a stray byte that must be dropped.
	Bytes file = Wave(1, 1, 8000, 16, {0x00, 0x40, 0x00, 0xC0, 0x00});
	const std::shared_ptr<AudioClip> clip = AudioClip::Decode("Cut", file);
	ASSERT_NE(clip, nullptr);
	EXPECT_EQ(clip->samples(), 2);
	// Leaves two bytes of samples while the chunk header still announces five, so the reader has
	// to go by what is there and keep one frame.
	file.resize(file.size() - 3);
	const std::shared_ptr<AudioClip> shorter = AudioClip::Decode("Cut", file);
	ASSERT_NE(shorter, nullptr);
	EXPECT_EQ(shorter->samples(), 1);
}

TEST(AudioClipWav, DamagedFilesReadAsNoneWithTheReason) {
	const Bytes good = Wave(1, 1, 8000, 16, {0, 0});
	// The data chunk begins at byte 36: 12 bytes of RIFF header, then 8 of chunk header and 16 of
	// format fields.
	Bytes noData(good.begin(), good.begin() + 36);
	Bytes wrongMagic = good;
	// Byte 8 is the first letter of the WAVE tag.
	wrongMagic[8] = 'X';
	Bytes hugeChunk = good;
	// Bytes 16 to 19 hold the format chunk's size, lowest byte first, which now reads 0x7FFFFFFF.
	// Stepping over such a chunk leads past the end, so the expected reason is the data chunk that
	// is never reached.
	hugeChunk[16] = 0xFF;
	hugeChunk[17] = 0xFF;
	hugeChunk[18] = 0xFF;
	hugeChunk[19] = 0x7F;
	const struct Case {
		const char* Name;
		Bytes File;
		const char* Reason;
	} cases[] = {
	    {"empty", {}, "it is not a RIFF WAVE file"},
	    {"not WAVE", wrongMagic, "it is not a RIFF WAVE file"},
	    {"no data chunk", noData, "it has no data chunk"},
	    {"format chunk larger than the file", hugeChunk, "it has no data chunk"},
	    {"compressed samples", Wave(2, 1, 8000, 4, {0, 0}), "its sample format is not supported (2, 4 bits)"},
	    {"six channels", Wave(1, 6, 8000, 16, {0, 0}), "it has 6 channels at 8000 Hz"},
	    {"no frequency", Wave(1, 1, 0, 16, {0, 0}), "it has 1 channels at 0 Hz"},
	    {"garbage after the Ogg mark", {'O', 'g', 'g', 'S', 1, 2, 3}, "it is not a readable Ogg Vorbis file"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// A new capture for each case, opened before decoding, keeps the count of one from
		// including another case's warning.
		const Testing::LogCapture log;
		EXPECT_EQ(AudioClip::Decode("Broken", c.File), nullptr);
		EXPECT_EQ(log.Count(LogType::Warning, std::string("[Audio] Clip \"Broken\" could not be read: ") + c.Reason),
		          1);
	}
}

// Half a second of tone: 11025 frames at 22050 Hz. The level is compared as an RMS rather than
// sample by sample, because a lossy codec does not return the exact values.
TEST(AudioClipOgg, DecodesTheEncodedToneAtItsLevel) {
	const std::shared_ptr<AudioClip> clip = AudioClip::Decode("Tone", Bytes(std::begin(TONE_OGG), std::end(TONE_OGG)));
	ASSERT_NE(clip, nullptr);
	EXPECT_EQ(clip->channels(), 1);
	EXPECT_EQ(clip->frequency(), 22050);
	EXPECT_EQ(clip->samples(), 11025);
	double sum = 0.0;
	for (const float sample : clip->data()) {
		sum += static_cast<double>(sample) * sample;
	}
	// A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2); the lossy encoding moves it a little.
	EXPECT_NEAR(std::sqrt(sum / clip->data().size()), 0.3536, 0.01);
}

// Each refused case breaks one rule: one or two channels, a sample count that is a multiple of the
// channels, a frequency that is not negative. All of them share one warning text.
TEST(AudioClipCreate, RefusesWhatCannotBePlayed) {
	const struct Case {
		const char* Name;
		std::vector<float> Samples;
		int Channels;
		int Frequency;
	} cases[] = {
	    {"no channels", {0.0f}, 0, 8000},
	    {"three channels", {0.0f, 0.0f, 0.0f}, 3, 8000},
	    {"half a stereo frame", {0.0f, 0.0f, 0.0f}, 2, 8000},
	    {"negative frequency", {0.0f}, 1, -1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		const Testing::LogCapture log;
		EXPECT_EQ(AudioClip::Create("Bad", c.Samples, c.Channels, c.Frequency), nullptr);
		EXPECT_EQ(log.CountContaining(LogType::Warning, "[Audio] Clip \"Bad\" needs one or two channels"), 1);
	}
	// No samples at all is still a valid clip, with a length of zero, and not a failure.
	const std::shared_ptr<AudioClip> silent = AudioClip::Create("Empty", {}, 1, 8000);
	ASSERT_NE(silent, nullptr);
	EXPECT_FLOAT_EQ(silent->length(), 0.0f);
}

// Horn exists in both formats with different frequencies, 8000 Hz in the wave and 22050 Hz in the
// Ogg, so the frequency read back tells which file was chosen. Tone exists only as Ogg and proves
// the fallback.
TEST(AudioClipLoad, FindsTheWaveBeforeTheOggByResourceName) {
	const Testing::TemporaryFolder folder;
	Testing::ScopedEnvironment environment;
	environment.Set("BRENK_ASSETS_DIR", (folder.Path() / "assets").string());
	// Comes after the variable is set and before the first load, so that the lookup starts afresh
	// with this test's folder.
	Resources::ResetForTests();
	const std::filesystem::path sounds = folder.Path() / "assets" / "Resources" / "Sounds";
	std::filesystem::create_directories(sounds);
	const Bytes wave = Wave(1, 1, 8000, 16, {0x00, 0x40});
	// The stream is a temporary, closed at the end of the statement, so the file is complete
	// before anything loads it.
	std::ofstream(sounds / "Horn.wav", std::ios::binary).write(reinterpret_cast<const char*>(wave.data()), wave.size());
	std::ofstream(sounds / "Horn.ogg", std::ios::binary)
	    .write(reinterpret_cast<const char*>(TONE_OGG), sizeof TONE_OGG);
	std::ofstream(sounds / "Tone.ogg", std::ios::binary)
	    .write(reinterpret_cast<const char*>(TONE_OGG), sizeof TONE_OGG);

	const std::shared_ptr<AudioClip> horn = AudioClip::Load("Sounds/Horn");
	ASSERT_NE(horn, nullptr);
	EXPECT_EQ(horn->name(), "Horn");
	EXPECT_EQ(horn->resourceName(), "Sounds/Horn");
	EXPECT_EQ(horn->frequency(), 8000);
	const std::shared_ptr<AudioClip> tone = AudioClip::Load("Sounds/Tone");
	ASSERT_NE(tone, nullptr);
	EXPECT_EQ(tone->frequency(), 22050);

	const Testing::LogCapture log;
	EXPECT_EQ(AudioClip::Load("Sounds/Missing"), nullptr);
	EXPECT_EQ(log.Count(LogType::Warning, "[Resources] No resource named \"Sounds/Missing\" (tried .wav, .ogg)"), 1);
	// Leaves no lookup state behind that refers to this test's folder.
	Resources::ResetForTests();
}
} // namespace
} // namespace Engine
