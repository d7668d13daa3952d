#pragma once

namespace vermel {

/// The colour of a decoy strand.
enum class FakeColor { FakeGray, FakePink, FakeBlue };

}  // namespace vermel
