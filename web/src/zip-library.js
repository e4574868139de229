// The zip writer, for output.js to require when it first zips.
export { zipSync } from 'fflate';
