// The page in webkit: see engine-suite.mjs.
import { testEngine } from "./engine-suite.mjs";

testEngine("webkit");
